-- In the shipped "Range" and "Depot", by input actions alone: the player walks up to each side of each parked
-- vehicle, sees "TO DRIVE" there and nowhere on the way, gets in with Interact and out again. A car takes its
-- driver at either front door and beside its rear seats; a motorcycle or a bicycle on either side.
local check = require("check")
local ground = require("vehicle_ground")
local picture = require("picture")

local carDoors = {
    { "left front door", -1.6, -0.3 }, { "right front door", 1.6, -0.3 },
    { "beside on the left", -1.6, -1.6 }, { "beside on the right", 1.6, -1.6 },
}
local bikeSides = { { "left side", -1.1, 0 }, { "right side", 1.1, 0 } }

local function promptText()
    local prompt = named("Prompt")
    return prompt and shown(prompt) and text(named("Prompt Text")) or nil
end

-- Every vehicle stands with its nose to the north and clear ground in front: the way to a side goes round by
-- that ground, so that the player never shoves the vehicle.
local function walkRoundTo(vehicle, x, z)
    local player = tagged("Player")[1]
    local _, _, vz = position(vehicle)
    local clear = vz + 5.5
    local px = position(player)
    ground.walk_to(px, clear)
    ground.walk_to(x, clear)
    check.equal(promptText(), nil, "no prompt in front of " .. name(vehicle))
    ground.walk_to(x, z)
end

local function tryEachSide(level, vehicleName, sides)
    local vehicle = named(vehicleName)
    for _, side in ipairs(sides) do
        local what = ("%s: %s, %s"):format(level, vehicleName, side[1])
        local vx, _, vz = position(vehicle)
        walkRoundTo(vehicle, vx + side[2], vz + side[3])
        check.eventually(1, function() return promptText() == "TO DRIVE" end, what .. ": TO DRIVE shows")
        check.equal(name(get(ground.drive, "NearestVehicle")), vehicleName, what .. ": the one at hand")
        picture((vehicleName .. " " .. side[1]):lower():gsub(" ", "-"))
        ground.press("Interact")
        check.eventually(0.5, function() return get(ground.drive, "IsDriving") end, what .. ": driving")
        check.equal(promptText(), nil, what .. ": no prompt while driving")
        ground.press("Interact")
        check.eventually(0.5, function() return not get(ground.drive, "IsDriving") end, what .. ": out again")
        wait(0.5)
    end
end

load_scene("Range")
wait(1.5)
tryEachSide("Range", "Range car", carDoors)
tryEachSide("Range", "Range motorcycle", bikeSides)
tryEachSide("Range", "Range bicycle", bikeSides)
check.no_errors("Range")

-- The yard's dead are kept away: this is about doors, and a fight would end the walk round.
load_scene("Depot")
wait(0)
for _, spawner in ipairs(instances("ZombieSpawner")) do set_active(spawner, false) end
for _, zombie in ipairs(tagged("Enemy")) do set_active(zombie, false) end
wait(1.5)
tryEachSide("Depot", "Yard car", carDoors)
tryEachSide("Depot", "Yard motorcycle", bikeSides)
check.no_errors("Depot")
