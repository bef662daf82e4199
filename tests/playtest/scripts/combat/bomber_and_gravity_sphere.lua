-- The bomber walked into the dead zone goes off and dies, which counts as a death; meanwhile the gravity
-- sphere has drawn its loose balls toward its centre.
local check = require("check")
local picture = require("picture")
local ground = require("combat_ground")

ground()
local bomber = named("Bomber")
local bx, by, bz = position(named("Loose 1"))
local cx, cy, cz = position(named("Gravity Sphere"))
local before = math.sqrt((bx - cx) ^ 2 + (by - cy) ^ 2 + (bz - cz) ^ 2)

set_position(bomber, -14, 0, 9)
wait(0.5)
picture("bomber_blast")
check.equal(get(instances("Health", bomber)[1], "current") <= 0, true, "the bomber dies of its bomb")
local boom = false
for _, line in ipairs(logged()) do
    if line == "info: Boom" then boom = true end
    check.equal(line:sub(1, 6) ~= "error:", true, line)
end
check.equal(boom, true, "the bomb said so")

wait(1)
bx, by, bz = position(named("Loose 1"))
local after = math.sqrt((bx - cx) ^ 2 + (by - cy) ^ 2 + (bz - cz) ^ 2)
check.equal(after < before - 0.5, true, "a loose ball falls toward the sphere: " .. before .. " to " .. after)
