-- In the shipped "Range" and "Depot", by input actions alone: walking up to a parked car brings up "TO DRIVE",
-- Interact gets the player in, and the prompt goes while the player drives.
local check = require("check")
local ground = require("vehicle_ground")
local picture = require("picture")

local function promptText()
    local prompt = named("Prompt")
    return prompt and shown(prompt) and text(named("Prompt Text")) or nil
end

local function walkUpAndDrive(level, car, approach, beside)
    load_scene(level)
    wait(1.5)
    check.equal(promptText(), nil, level .. ": no prompt at the start")
    ground.walk_to(approach[1], approach[2])
    ground.walk_to(beside[1], beside[2])
    check.equal(name(get(ground.drive, "NearestVehicle")), car, level .. ": the car is at hand")
    check.eventually(1, function() return promptText() == "TO DRIVE" end, level .. ": the prompt says TO DRIVE")
    picture(level:lower() .. "-to-drive")
    ground.press("Interact")
    check.eventually(0.5, function() return get(ground.drive, "IsDriving") end, level .. ": driving the car")
    wait(0.6)
    check.equal(promptText(), nil, level .. ": no prompt while driving")
    check.no_errors(level)
end

walkUpAndDrive("Range", "Range car", { -15.5, -5 }, { -15.6, -2.2 })
walkUpAndDrive("Depot", "Yard car", { -8.5, -37 }, { -8, -41.2 })
