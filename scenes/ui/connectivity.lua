-- The connectivity check that every scene carries at its top level, and the panel that it shows on failure.
-- `flags` are the advert flags of AD_CHecknet.
local icons = require("ui.icons")
local theme = require("ui.theme")
local ui = require("ui.widgets")

local function panel()
    return ui.modal { name = "No connection", active = false,
        ui.panel { width = 500, height = 340,
            ui.image { sprite = icons.wifi, color = theme.color.danger, top = 22, width = 72, height = 72 },
            ui.label { text = "NO CONNECTION", style = theme.text.heading, top = 102, height = 40 },
            ui.label { text = "The game is paused until it can reach the network again.", style = theme.text.body,
                color = theme.color.muted, left = 56, right = 56, top = 150, height = 64 },
            ui.button { name = "Try again", text = "TRY AGAIN", icon = icons.retry, face = theme.button.primary,
                bottom = 32, width = 260, height = 64, preferred = true,
                onClick = { { "Connectivity", "AD_CHecknet", "TryAgin" } } },
        },
    }
end

return function(flags)
    local check = { "AD_CHecknet", UINet = "No connection" }
    for flag, value in pairs(flags or {}) do check[flag] = value end
    return { name = "Connectivity", check, ui.canvas { name = "Connectivity canvas", order = 100, panel() } }
end
