-- The practice ground.
local comingSoon = require("ui.coming_soon")
local icons = require("ui.icons")

return comingSoon {
    title = "RANGE",
    icon = icons.target,
    aim = "Try every weapon, vehicle and trick in peace.",
}
