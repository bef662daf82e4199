-- A first-time player for playtests, beside the skilled one in `bot`: it sees the level only as it was a moment
-- ago, turns the view slowly, aims roughly, walks, and fires the pistol only when its aim is on the zombie. It
-- takes the nearest zombie first and otherwise heads for what the mission asks. Like `bot`, it plays only
-- through input actions. Its limits measure the levels: tune a level that it cannot play, never these.
local bot = require("bot")
local check = require("check")

local newcomer = {}

local step = 1 / 20        -- s between its decisions
local lateBy = 0.4         -- s that it reacts late: it acts on what it saw that long ago
local turnRate = 120       -- degrees a second that it turns the view at most
local aimError = 3         -- degrees that its aim lies off the point it means, at most
local onTarget = 0.75      -- degrees within which it takes its aim to be on, and fires
local reach = 25           -- m within which it fights a zombie
local tooClose = 2.5       -- m at which it backs away as it fights
local chest = 1.15         -- m above a zombie's feet that it aims at
local shotGap = 0.26       -- s between its clicks, as fast as the pistol fires

-- What it saw in each of the last decisions, oldest first; it acts on the first.
local seen = {}
local errorYaw, errorPitch, shotReady, reloading = 0, 0, 0, false

-- A new error for the next shot, anywhere within a circle of `aimError` degrees.
local function drawError()
    local size, direction = aimError * math.sqrt(math.random()), 2 * math.pi * math.random()
    errorYaw, errorPitch = size * math.cos(direction), size * math.sin(direction)
end

-- Starts it afresh, with its own repeatable draws.
function newcomer.reset(seed)
    math.randomseed(seed or 1)
    seen, shotReady, reloading = {}, 0, false
    bot.freshWalk()
    drawError()
end

-- The zombies as it saw them `lateBy` ago, nearest first, leaving out any that have gone since.
local function remembered()
    table.insert(seen, bot.enemies())
    while #seen > math.floor(lateBy / step + 0.5) + 1 do table.remove(seen, 1) end
    local kept = {}
    for _, enemy in ipairs(seen[1]) do
        if alive(enemy.health) then table.insert(kept, enemy) end
    end
    return kept
end

-- Turns the view toward a point, by at most one decision's turn, and says how far off the aim still is.
local function turnToward(x, y, z)
    local turn, tilt = bot.offFrom(x, y, z)
    turn, tilt = turn + errorYaw, tilt + errorPitch
    local off = math.sqrt(turn * turn + tilt * tilt)
    local most = turnRate * step
    if off > most then turn, tilt = turn * most / off, tilt * most / off end
    look(turn, tilt)
    return off
end

-- Presses Reload once the magazine is empty and rounds are carried, and lets go after.
local function reloadWhenEmpty()
    local pistol = instances("Firearm", bot.player())[1]
    local empty = get(pistol, "bulletsInMagazine") == 0 and get(pistol, "totalBullets") > 0
    hold("Reload", (empty and not reloading) and 1 or 0)
    reloading = empty
    return empty
end

-- One decision of a fight with the nearest zombie it saw; false when there is none within reach.
local function fight(clock, empty)
    local target = remembered()[1]
    if not target or target.distance > reach or bot.rounds() == 0 then
        hold("Fire", 0)
        hold("Aim", 0)
        return false
    end
    hold("Aim", 1)
    local off = turnToward(target.x, target.y + chest, target.z)
    if target.distance < tooClose then
        local px, _, pz = bot.where()
        bot.moveToward(2 * px - target.x, 2 * pz - target.z, 1)
    else
        hold("Move", 0, 0)
    end
    local fire = off < onTarget and clock >= shotReady and not empty
    hold("Fire", fire and 1 or 0)
    if fire then
        shotReady = clock + shotGap
        drawError()
    end
    return true
end

-- Plays until `done()` or `seconds` have passed; `head(clock)` walks it toward the mission's aim while no zombie
-- is within reach. It never runs.
function newcomer.play(seconds, done, head)
    local clock = 0
    hold("Run", 0)
    while clock < seconds and not done() do
        if not fight(clock, reloadWhenEmpty()) and head then head(clock) end
        wait(step)
        clock = clock + step
    end
    bot.stop()
    hold("Reload", 0)
    wait(0.1)
    return done()
end

-- A new try of a level on a seed, played for at most `seconds` toward the level's aim; returns the end panel
-- that came, if any.
function newcomer.try(level, seed, seconds)
    reseed(seed)
    load_scene(level)
    wait(1)
    newcomer.reset(seed)
    newcomer.play(seconds, bot.ending, newcomer.heads[level])
    return bot.ending()
end

-- Each of 10 seeds a new try of a level, which the newcomer must still be fighting after its first minute.
function newcomer.holdsOutAMinute(level)
    for seed = 1, 10 do
        local ending = newcomer.try(level, seed, 60)
        local health = get(instances("Health", bot.player())[1], "current")
        print(("%s, seed %d: %d hit points left after a minute"):format(level, seed, health))
        check.equal(ending, nil, ("%s, seed %d: the newcomer is still in the fight"):format(level, seed))
    end
    check.no_errors("a newcomer's first minute in " .. level)
end

-- Walks to the nearest ammunition once the pistol is nearly out; true while it does.
function newcomer.restock(count, clock)
    if bot.rounds() > 12 then return false end
    local _, x, z = bot.nearestOf("Ammunition ", count)
    if not x then return false end
    bot.walkToward(x, z, clock)
    return true
end

-- Each mission's aim, as a newcomer goes for it.
newcomer.heads = {
    -- Up the road toward the crossroads, where the dead come from.
    Downtown = function(clock)
        if newcomer.restock(6, clock) then return end
        bot.walkToward(0, 0, clock)
    end,
    -- To the nearest green beacon of the spread that is out.
    Depot = function(clock)
        if newcomer.restock(6, clock) then return end
        for index = 1, 5 do
            local _, x, z = bot.nearestOf("Supply " .. index .. ".", 8)
            if x and shown(named("Spread " .. index)) then return bot.walkToward(x, z, clock) end
        end
        hold("Move", 0, 0)
    end,
    -- Round the centre circle, and to first aid when hurt.
    Stadium = function(clock)
        if newcomer.restock(12, clock) then return end
        local health = get(instances("Health", bot.player())[1], "current")
        local _, x, z = bot.nearestOf("First aid ", 3)
        if x and health < 200 then return bot.walkToward(x, z, clock) end
        bot.walkToward(8 * math.sin(clock / 4), 8 * math.cos(clock / 4), clock)
    end,
}

return newcomer
