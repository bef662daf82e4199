-- The kill mission under a countdown.
local comingSoon = require("ui.coming_soon")
local icons = require("ui.icons")

return comingSoon {
    title = "DOWNTOWN",
    icon = icons.skull,
    aim = "Clear the streets of the dead before the clock runs out.",
}
