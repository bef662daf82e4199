-- The zombie beside the barrel, worn down to one shot from death, is shot dead: it falls limp and comes to
-- rest on the ground. Then a shot at the barrel blows it up, and the blast moves the body where it lay.
local bot = require("bot")
local check = require("check")
local picture = require("picture")
local ground = require("combat_ground")

ground()
local dummy = named("Open Dummy")
local health = instances("Health", dummy)[1]
local ragdoll = instances("RagdollController", dummy)[1]
local hips = named("Hips", dummy)

local function fireOnce()
    hold("Fire", 1)
    wait(0.1)
    hold("Fire", 0)
end

local function aimAt(x, y, z)
    for _ = 1, 30 do
        if bot.aimAt(x, y, z) < 0.5 then break end
        wait(0)
    end
    look(0, 0)
end

call(health, "damage", get(health, "current") - 10)
set_position(bot.player(), 12, 0, -14)
wait(0.3)
local x, _, z = position(dummy)
aimAt(x, 1.2, z)
fireOnce()
check.eventually(1, function() return get(ragdoll, "isRagdolled") end, "the shot zombie goes limp")
check.equal(get(health, "isDead"), true, "the shot killed it")
wait(0.3)
picture("shot_zombie_falling")
check.eventually(5, function() return get(ragdoll, "movingParts") == 0 end, "every limb sleeps within 5 s")
check.eventually(1, function() return get(ragdoll, "isResting") end, "and the body lies as it fell")
local hx, hy, hz = position(hips)
check.equal(hy > 0 and hy < 0.45, true, "it lies on the ground, not in it nor above it: " .. hy)
-- Where each limb lies, to see the blast move any of them.
local function limbs()
    local at = {}
    for _, body in ipairs(instances("RigidBody", dummy)) do
        if body ~= instances("RigidBody", dummy)[1] then table.insert(at, { position(body) }) end
    end
    return at
end
local function furthestMove(from)
    local most = 0
    for i, now in ipairs(limbs()) do
        local was = from[i]
        most = math.max(most, math.sqrt((now[1] - was[1]) ^ 2 + (now[3] - was[3]) ^ 2))
    end
    return most
end
local lying = limbs()
picture("shot_zombie_at_rest")

local bx, _, bz = position(named("Barrel"))
set_position(bot.player(), bx - 0.3, 0, bz - 6)
wait(0.3)
aimAt(bx, 0.6, bz)
fireOnce()
check.eventually(1, function() return named("Barrel") == nil end, "the shot barrel goes off")
-- The blast slows time for a moment, so the body is given a while of real time to move.
check.eventually(4, function() return furthestMove(lying) > 0.3 end, "the blast moves the body at rest")
print("the blast moved a limb by", furthestMove(lying), "m")
picture("shot_zombie_after_blast")
check.no_errors("the shots and the blast")
