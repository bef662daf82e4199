-- The frame of the menu's pages: each fills the screen below the top bar and has its heading in that bar.
local icons = require("ui.icons")
local logo = require("ui.logo")
local theme = require("ui.theme")
local topBar = require("menu.top_bar")
local ui = require("ui.widgets")

local pages = {}

local function frame(title, heading, entries)
    return ui.group { name = title .. " page", active = title == "Home", top = topBar.bottom,
        ui.group { left = theme.margin, top = topBar.top - topBar.bottom, width = 600, height = topBar.height,
            heading },
        entries,
    }
end

local function switching(from, to, bindings)
    return { { from .. " page", active = false }, { to .. " page", active = true }, table.unpack(bindings or {}) }
end

-- The bindings of the home page's button for a page.
function pages.opening(title, page)
    return switching("Home", title, page.open)
end

function pages.home(entries)
    return frame("Home", logo { left = 0, size = 42 }, entries)
end

function pages.build(title, page)
    return frame(title, {
        ui.button { name = "Back", text = "BACK", icon = icons.left, left = 0, width = 132, back = true,
            onClick = switching(title, "Home", page.close) },
        ui.label { text = string.upper(title), style = theme.text.heading, align = "Left", left = 152 },
    }, page.page)
end

return pages
