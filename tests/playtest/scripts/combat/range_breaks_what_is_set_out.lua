-- In the shipped "Range", by input actions alone: a pistol shot breaks a crate; a barricade, which no pistol
-- breaks, gives way to the shotgun's pellets; and the other gives way when the player drives the ram truck into
-- it.
local bot = require("bot")
local check = require("check")
local ground = require("vehicle_ground")
local picture = require("picture")

-- Turns the view onto a target at that height until it rests there, for at most 1.5 s.
local function aimSteadily(target, height)
    local x, _, z = position(target)
    for _ = 1, 30 do
        if bot.aimAt(x, height, z) < 0.5 then break end
        wait(0.05)
    end
end

-- Up to four shots at what the view rests on, a pause after each, until the target has gone.
local function fireUntilGone(target, pause)
    for _ = 1, 4 do
        if not alive(target) then break end
        hold("Fire", 1)
        wait(0.1)
        hold("Fire", 0)
        wait(pause)
    end
end

load_scene("Range")
wait(1)
picture("range")

local crate = named("Crate 2")
aimSteadily(crate, 0.6)
wait(0.2)
fireUntilGone(crate, 0.3)
check.eventually(1, function() return not alive(crate) end, "the shot crate breaks")
picture("range-crate")
check.equal(alive(named("Crate 1")) and alive(named("Crate 3")), true, "its neighbours stand")

local barricade = named("Barricade")
for _ = 1, 3 do
    local bx, _, bz = position(barricade)
    bot.aimAt(bx, 0.7, bz)
    hold("Fire", 1)
    wait(0.1)
    hold("Fire", 0)
    wait(0.3)
end
check.equal(alive(barricade), true, "pistol rounds do not break the barricade")

for _ = 1, 12 do
    if text(named("Item Name")) == "Shotgun" then break end
    hold("NextItem", 1)
    wait(0.1)
    hold("NextItem", 0)
    wait(0.4)
end
check.equal(text(named("Item Name")), "Shotgun", "the practice shotgun in hand")
local target = named("Shotgun barricade")
aimSteadily(target, 0.7)
fireUntilGone(target, 0.8)
check.eventually(1, function() return not alive(target) end, "the shotgun's pellets break a barricade")
check.equal(alive(barricade), true, "and leave the other standing")

ground.walk_to(21.5, -7)
ground.walk_to(22.3, -4.2)
check.equal(name(get(ground.drive, "NearestVehicle")), "Ram truck", "the truck is at hand")
ground.press("Interact")
check.eventually(0.5, function() return get(ground.drive, "IsDriving") end, "driving the truck")
hold("Move", 0, 1)
check.eventually(10, function() return not alive(barricade) end, "the truck breaks the barricade")
picture("range-barricade")
hold("Move", 0, 0)
check.no_errors("Range")
