-- On the test ground the player walks, runs and fires with nothing but input actions, and the hunters come.
local check = require("check")

local here = debug.getinfo(1, "S").source:sub(2):match("(.*/)")
local file = assert(io.open(here .. "../../scenes/test_ground.lua"))
load_source(file:read("a"))
file:close()
wait(0.5)

-- The patroller's scene sets its brain's path tuning by the names that the brain is described under.
local brainNames = {}
for _, name in ipairs(names()["Zavtor.AI.ZombieAI"].fields) do brainNames[name] = true end
for _, name in ipairs({ "DistanceToFinishOnePoint", "RecalculatePathRefreshRate" }) do
    check.equal(brainNames[name], true, name .. " is described")
end
local patroller = instances("Zavtor.AI.ZombieAI", named("Patroller"))[1]
check.near(get(patroller, "DistanceToFinishOnePoint"), 0.8, 1e-6, "the patroller's reach")
check.equal(get(patroller, "RecalculatePathRefreshRate"), 0.5, "the patroller's path refresh")

local player = named("Player")
local _, _, startZ = position(player)
hold("Move", 0, 1)
wait(2)
local walkedX, _, walkedZ = position(player)
check.equal(walkedZ - startZ > 4, true, "it walks forward")
check.equal(walkedZ - startZ < 6.5, true, "at a walk")

hold("Run", 1)
hold("Move", 1, 0)
wait(1)
check.equal(position(player) - walkedX > 3.5, true, "it runs to the right")
hold("Move", 0)
hold("Run", 0)

-- Turn toward the hunters and keep firing the pistol until its magazine runs out.
look(0, 0)
for _ = 1, 12 do
    hold("Fire", 1)
    wait(0.05)
    hold("Fire", 0)
    wait(0.25)
end
check.equal(get("Firearm", "shotsFired"), 12, "a magazine's worth")
check.equal(get("Firearm", "isReloading"), true, "the pistol reloads by itself")

wait(8)
check.equal(get("Health", "current") < 400, true, "the hunters have come and struck")
for _, line in ipairs(logged()) do
    check.equal(line:sub(1, 6) ~= "error:", true, line)
end
