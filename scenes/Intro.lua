-- The title, which starts the advert service and moves on to the menu.
local backdrop = require("common.backdrop")
local connectivity = require("ui.connectivity")
local logo = require("ui.logo")
local theme = require("ui.theme")
local ui = require("ui.widgets")

local color = theme.color
local pause = 5   -- Seconds that LoadingNextScene waits.

return {
    connectivity {},
    backdrop(),
    { name = "Start-up", { "PxAPI" }, { "LoadingNextScene" } },
    ui.canvas {
        ui.image { style = theme.plate.vignette, color = color.shadow },
        logo { top = 70, size = 140 },
        ui.label { text = "THE DEAD KEEP COMING. STAND YOUR GROUND.", style = theme.text.hud, size = 22, top = 220,
            height = 30 },
        ui.image { style = theme.plate.pill, color = color.line, bottom = 44, width = 480, height = 16,
            ui.progress { seconds = pause, color = color.toxic, left = 4, right = 4, height = 8 } },
    },
}
