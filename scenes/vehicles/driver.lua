-- The abilities that let a player get into vehicles: pass the result as `abilities` to rigs.player.
--   fields   DriveVehicles fields that replace the ones below, such as { _startVehicle = "Car" }
local layers = require("common.layers")
local parts = require("vehicles.parts")

return function(fields)
    return {
        parts.tuned({ "Zavtor.ActionScripts.DriveVehicles",
            CheckNearVehicles = { Layer = { layers.world, layers.zone }, CheckRange = 2 },
            GroundLayer = { layers.world } }, fields),
        { "Zavtor.FX.ProceduralDrivingAnimation", FootPlacer = true, GroundLayer = { layers.world } },
    }
end
