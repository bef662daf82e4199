-- Draws one of the three missions by lot, and is what the player sees while that one loads.
local connectivity = require("ui.connectivity")
local icons = require("ui.icons")
local theme = require("ui.theme")
local ui = require("ui.widgets")

return {
    connectivity { Auto_Hide_Banner = true },
    { name = "Lottery", { "Loading_Random", Scene_random_Start = 3, Scene_random_End = 6 }, { "HideBanner" } },
    ui.canvas {
        ui.image { color = theme.color.night, endColor = theme.color.raised },
        ui.image { sprite = icons.dice, color = theme.color.accent, y = -50, width = 110, height = 110 },
        ui.label { text = "PICKING A MISSION", style = theme.text.heading, y = 50, height = 40 },
    },
}
