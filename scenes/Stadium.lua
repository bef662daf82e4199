-- The survival mission.
local comingSoon = require("ui.coming_soon")
local icons = require("ui.icons")

return comingSoon {
    title = "STADIUM",
    icon = icons.clock,
    aim = "Hold out against a growing crowd until the timer's end.",
}
