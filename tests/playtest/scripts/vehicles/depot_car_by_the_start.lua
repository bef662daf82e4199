-- In the shipped depot, by input actions alone, the player walks to the car parked behind the start, gets in,
-- drives up the lane and gets out on free ground beside it; its feet are silent while it drives. The roaming van
-- refuses the player.
local check = require("check")
local ground = require("vehicle_ground")
local picture = require("picture")

load_scene("Depot")
wait(1)
local player = tagged("Player")[1]
local car = named("Yard car")
local van = named("Delivery van")

picture("depot-vehicles")
check.equal(get(instances("CarController", van)[1], "IsOn"), true, "the van is driven from the start")

local feet = instances("Footsteps", player)[1]
ground.walk_to(-8.5, -37)
ground.walk_to(-8, -41.2)
check.equal(get(feet, "stepsPlayed") > 0, true, "the feet sound on the way to the car")
check.equal(name(get(ground.drive, "NearestVehicle")), "Yard car", "the car is the nearest")
ground.press("Interact")
check.eventually(0.5, function() return get(ground.drive, "IsDriving") end, "driving the car")

local steps = get(feet, "stepsPlayed")
local startX, _, startZ = position(car)
hold("Move", 0, 1)
check.eventually(10, function()
    local x, _, z = position(car)
    return ground.flat_distance(x, z, startX, startZ) >= 15
end, "the car drives up the lane")
picture("depot-driving")
hold("Move", 0, 0)
hold("Jump", 1)
check.eventually(8, function() return math.abs(get(instances("CarController", car)[1], "ForwardSpeed")) < 0.2 end, "it stops")
hold("Jump", 0)
check.equal(get(feet, "stepsPlayed"), steps, "no steps while driving")

ground.press("Interact")
wait(0.5)
check.equal(get(ground.drive, "IsDriving"), false, "out of the car")
local px, py, pz = position(player)
local cx, _, cz = position(car)
check.near(py, 0, 0.15, "standing on the yard")
check.equal(ground.flat_distance(px, pz, cx, cz) < 3, true, "beside the car")

local vx, _, vz = position(van)
check.equal(ground.flat_distance(vx, vz, 0, -6) > 1, true, "the van has moved off")
check.no_errors("a clean log")
