-- A shot barrel blows up: the dummy in the open is hurt by distance, the one behind the wall is not, and the
-- blast gives a moment of slow motion.
local check = require("check")
local picture = require("picture")
local ground = require("combat_ground")

ground()
local barrel = named("Barrel")
local function health(name) return get(instances("Health", named(name))[1], "current") end
set_position(named("Player"), 9.7, 0, -14)
wait(0.3)
look(0, -4)
wait(0.2)
hold("Fire", 1)
wait(0.1)
hold("Fire", 0)
check.eventually(1, function() return not alive(barrel) end, "the shot barrel goes off")
wait(0.1)
picture("barrel_blast")
check.equal(slow_motion() < 1, true, "a big blast slows time")
wait(0.5)
-- 2.5 m from the centre of a 5 m blast of 100: 100 + (10 - 100) * 0.5 = 55, less its height above the floor.
local hurt = 1000 - health("Open Dummy")
print("open dummy hurt", hurt)
check.equal(hurt > 40 and hurt <= 60, true, "the open dummy takes about half the blast: " .. hurt)
check.equal(health("Sheltered Dummy"), 1000, "the wall shelters the other")
check.equal(get("Health", "current"), 400, "the player stood out of reach")
check.no_errors("the blast")
