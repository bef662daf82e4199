-- In the shipped "Range": the player walks to the car, gets in by Interact and drives off by the stick. Killed
-- at the wheel, it is out of the car and limp within a frame, and the car, the stick still held forward, takes
-- no more throttle and rolls to a stop. Dead beside the car, Interact does not get it in again.
local check = require("check")
local ground = require("vehicle_ground")
local picture = require("picture")

local fields = names()[ground.drive].fields
local listed = false
for _, field in ipairs(fields) do listed = listed or field == "_ragdoller" end
check.equal(listed, true, "the driving ability lists the ragdoll controller that it finds")

load_scene("Range")
wait(1.5)
local player = tagged("Player")[1]
local car = named("Range car")
local vehicle = instances("Zavtor.VehicleSystem.Vehicle", car)[1]
local ragdoll = instances("RagdollController", player)[1]
check.equal(get(ground.drive, "_ragdoller") == ragdoll, true, "the ability found the controller at its start")

ground.walk_to(-15.5, -5)
ground.walk_to(-15.6, -2.2)
ground.press("Interact")
check.eventually(0.5, function() return get(ground.drive, "IsDriving") end, "driving the car")
hold("Move", 0, 1)
wait(1.5)
local function speed()
    local v = get(instances("RigidBody", car)[1], "velocity")
    return math.sqrt(v[1] ^ 2 + v[2] ^ 2 + v[3] ^ 2)
end
local riding = speed()
check.equal(riding > 3, true, "the stick drives the car: " .. riding .. " m/s")

call(instances("Health", player)[1], "damage", 100000)
wait(0)
check.equal(get(ragdoll, "isRagdolled"), true, "the dead driver goes limp")
check.equal(get(ground.drive, "IsDriving"), false, "and is out of the car within the frame")
check.equal(get(vehicle, "IsOn"), false, "the car is off")
picture("dead_driver_falling")
wait(2)
check.equal(get(vehicle, "FinalThrottle"), 0, "the held stick gives the car no throttle")
check.equal(speed() < riding, true, "the car slows: " .. speed() .. " m/s")
check.eventually(5, function() return get(ragdoll, "movingParts") == 0 end, "the body comes to rest")
picture("dead_driver_at_rest")

hold("Move", 0, 0)
ground.press("Interact")
wait(0.3)
check.equal(get(ground.drive, "IsCharacterEntering") or get(ground.drive, "IsDriving"), false,
    "the dead do not get in")
check.equal(get(ground.drive, "CanEnterVehicle"), false, "nor may they")
check.no_errors("the death at the wheel")
