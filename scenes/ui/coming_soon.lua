-- A mission whose streets are still being built: the player reads what it will be and goes back to the menu.
local connectivity = require("ui.connectivity")
local icons = require("ui.icons")
local theme = require("ui.theme")
local ui = require("ui.widgets")

local color = theme.color

return function(mission)
    return {
        connectivity {},
        { name = "Way back", { "LinkScene" } },
        ui.canvas {
            ui.image { color = color.night, endColor = color.raised },
            ui.panel { width = 620, height = 330,
                ui.image { sprite = mission.icon, color = color.accent, top = 26, width = 80, height = 80 },
                ui.label { text = mission.title, style = theme.text.heading, top = 118, height = 40 },
                ui.label { text = mission.aim .. " This mission opens in a coming update.", style = theme.text.body,
                    color = color.muted, left = 48, right = 48, top = 166, height = 60 },
                ui.button { name = "Menu", text = "BACK TO THE MENU", icon = icons.home, face = theme.button.primary,
                    bottom = 32, width = 320, height = 64, preferred = true, back = true,
                    onClick = { { "Way back", "LinkScene", "MENU_ACTION_GotoPage", "Mainmenu" } } },
            },
        },
    }
end
