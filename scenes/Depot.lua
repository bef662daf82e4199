-- The collection mission over a wide yard.
local comingSoon = require("ui.coming_soon")
local icons = require("ui.icons")

return comingSoon {
    title = "DEPOT",
    icon = icons.crate,
    aim = "Find the supplies spread over the yard.",
}
