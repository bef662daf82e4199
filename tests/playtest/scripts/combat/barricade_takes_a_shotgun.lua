-- The barricade stands up to the pistol and breaks under the shotgun's pellets.
local check = require("check")
local ground = require("combat_ground")

local function fire()
    hold("Fire", 1)
    wait(0.1)
    hold("Fire", 0)
    wait(0.4)
end

ground()
local barricade = named("Barricade")
set_position(named("Player"), 0, 0, -3)
wait(0.3)
fire()
fire()
check.equal(alive(barricade), true, "pistol rounds do not break it")
check.equal(get("Firearm", "shotsFired"), 2, "both shots went")

hold("NextItem", 1)
wait(0)
hold("NextItem", 0)
wait(0.6)
fire()
check.eventually(1, function() return not alive(barricade) end, "the shotgun breaks it")
wait(0.3)
screenshot("/tmp/combat-wt/barricade_broken.png")
check.no_errors("the barricade")
