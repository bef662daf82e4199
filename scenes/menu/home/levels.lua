-- The next character level for sale, in the home page's level column, or the end of the ladder. The levels'
-- restorer shows the right one when the menu starts.
local icons = require("ui.icons")
local items = require("menu.shop.items")
local offer = require("menu.shop.offer")
local theme = require("ui.theme")
local ui = require("ui.widgets")

local entries = {}
for place, level in ipairs(items.Level) do
    entries[place] = offer.build(level, { active = place == 1, left = 0, top = 0 }, offer.tall)
end
entries[#entries + 1] = ui.group { name = "MaxLevel", active = false,
    ui.panel { },
    ui.label { text = "MAX LEVEL", icon = icons.star, style = theme.text.heading, color = theme.color.accent },
}

return entries
