-- The player drives the car over a medkit on the track and takes it without getting out; the touch button
-- gets it out again, and the shooter lets it walk at once.
local check = require("check")
local ground = require("vehicle_ground")

ground.load()
local player = named("Player")
check.equal(name(get(ground.drive, "NearestVehicle")), "Car", "the car is at hand")
ground.press("Interact")
check.eventually(0.5, function() return get(ground.drive, "IsDriving") end, "driving")
check.equal(named("Medkit") ~= nil, true, "the medkit waits on the track")

hold("Move", 0, 0.6)
check.eventually(15, function() return named("Medkit") == nil end, "the medkit is taken from the seat")
check.equal(get(ground.drive, "IsDriving"), true, "without getting out")
hold("Move", 0, 0)
hold("Jump", 1)
wait(4)
hold("Jump", 0)

check.equal(get("DriveButton", "isOffered"), true, "the drive button offers the way out")
touch("DriveButton")
wait(0.5)
check.equal(get(ground.drive, "IsDriving"), false, "out")
local _, _, before = position(player)
hold("Move", 0, 1)
wait(1)
hold("Move", 0, 0)
local _, _, after = position(player)
check.equal(after - before > 2, true, "walking again")
check.no_errors("a clean log")

-- What the scenes set and bind is described under the names that they use.
local described = names()
local function has(class, kind, name)
    for _, each in ipairs(described[class][kind]) do
        if each == name then return true end
    end
    return false
end
for _, entry in ipairs({
    { "Zavtor.VehicleSystem.Vehicle", "fields", "Engine" }, { "CarController", "fields", "DrivePadSmooth" },
    { "MotorcycleController", "fields", "overturnCheck" }, { "Zavtor.VehicleSystem.BikePedal", "fields", "BackWheel" },
    { "Zavtor.ActionScripts.DriveVehicles", "fields", "CheckNearVehicles" },
    { "Zavtor.ActionScripts.DriveVehicles", "handlers", "TryDriveNearestVehicle" },
    { "Zavtor.FX.ProceduralDrivingAnimation", "fields", "FootPlacer" },
    { "Zavtor.AI.VehicleAIRandomDestination", "fields", "RefreshByDistance" },
    { "Zavtor.AI.VehicleAIRandomDestination", "handlers", "Refresh" },
    { "VehicleCharacterIK", "fields", "CharacterSeat" }, { "WheelCollider", "fields", "suspensionDistance" },
}) do
    check.equal(has(entry[1], entry[2], entry[3]), true, table.concat(entry, " "))
end
