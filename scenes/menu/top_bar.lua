-- The strip under the banner that every page of the menu shares: the character's totals and the coins on the
-- right, and room on the left for the page's own heading.
local icons = require("ui.icons")
local theme = require("ui.theme")
local ui = require("ui.widgets")
local wallet = require("ui.wallet")

local topBar = { top = theme.banner.height + 12, height = 48 }

topBar.bottom = topBar.top + topBar.height + 12

function topBar.build()
    return ui.group { name = "Top bar", left = theme.margin, right = theme.margin, top = topBar.top,
        height = topBar.height,
        ui.group { name = "Status", right = 190 + theme.gap, width = 300,
            { "Status_plus", Status_text = "Hit points", Atmot_text = "Armor points" },
            ui.label { name = "Hit points", text = "400", icon = icons.heart, style = theme.text.number,
                color = theme.color.danger, left = 0, width = 140 },
            ui.label { name = "Armor points", text = "0", icon = icons.shield, style = theme.text.number,
                color = theme.color.info, right = 0, width = 140 },
        },
        wallet { right = 0 },
    }
end

return topBar
