-- In the shipped "Range", by input actions alone: a pistol shot breaks a crate; a barricade, which no pistol
-- breaks, gives way to the shotgun's pellets; and the other gives way when the player drives the ram truck into
-- it.
local bot = require("bot")
local check = require("check")
local ground = require("vehicle_ground")
local picture = require("picture")

load_scene("Range")
wait(1)
picture("range")

local crate = named("Crate 2")
local x, _, z = position(crate)
for _ = 1, 30 do
    if bot.aimAt(x, 0.6, z) < 0.5 then break end
    wait(0.05)
end
wait(0.2)
for _ = 1, 4 do
    if not alive(crate) then break end
    hold("Fire", 1)
    wait(0.1)
    hold("Fire", 0)
    wait(0.3)
end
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
local sx, _, sz = position(target)
for _ = 1, 30 do
    if bot.aimAt(sx, 0.7, sz) < 0.5 then break end
    wait(0.05)
end
for _ = 1, 4 do
    if not alive(target) then break end
    hold("Fire", 1)
    wait(0.1)
    hold("Fire", 0)
    wait(0.8)
end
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
