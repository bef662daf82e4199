-- The touch button that gets the player in and out of vehicles, on its own canvas beside the touch controls:
-- top right, an eighth of the screen's height. It shows only while there is something to get into or out of.
local ui = require("ui.widgets")

local size = 90

local steeringWheel = { shapes = {
    { arc = { 12, 12, 9, 0, 360 }, thickness = 2.6 },
    { disc = { 12, 12, 2.6 } },
    { line = { 3.5, 12, 20.5, 12 }, thickness = 2.2 },
    { line = { 12, 12, 12, 20.5 }, thickness = 2.2 },
} }

return function()
    return ui.canvas { name = "Drive Controls", order = -1,
        { "DriveButton", icon = steeringWheel, right = 24, top = 120, width = size, height = size },
    }
end
