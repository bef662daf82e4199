-- The strip under the banner that every page of the menu shares: the character's totals and the coins on the
-- right, and room on the left for the page's own heading.
local theme = require("ui.theme")
local ui = require("ui.widgets")
local wallet = require("ui.wallet")

local topBar = { top = theme.banner.height + 12, height = 48 }

topBar.bottom = topBar.top + topBar.height + 12

function topBar.build()
    return ui.group { name = "Top bar", left = theme.margin, right = theme.margin, top = topBar.top,
        height = topBar.height,
        ui.group { name = "Status", right = 190 + theme.gap, width = 300 },
        wallet { right = 0 },
    }
end

return topBar
