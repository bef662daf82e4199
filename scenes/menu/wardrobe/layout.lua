-- Where the wardrobe page puts things, for the page and for the marks that the character's stand lays over it.
-- In interface units of the 1280 by 720 reference screen.
local theme = require("ui.theme")
local topBar = require("menu.top_bar")

local layout = {}

layout.tabHeight = 48
layout.tabsTop = 0
layout.pageTop = layout.tabHeight + theme.gap -- of a tab's page, below the tabs
layout.column = 520                         -- the width of the column of the item, on the right
layout.rowHeight = 56                       -- of the name between the arrows, and of the row under the panel
layout.markTop, layout.markHeight = 60, 28
layout.panelTop, layout.panelHeight = 96, 224
layout.rowTop = layout.panelTop + layout.panelHeight + theme.gap
layout.halfRow = (layout.column - theme.gap) / 2

-- The character stands in the room left of the column.
layout.figureCenter = { (theme.margin + (1280 - theme.margin - layout.column - theme.margin) / 2) / 1280, 0.615 }

-- The marks on the two skin-tone buttons of an outfit's page, counted from the screen's right and top.
local rowOnScreen = topBar.bottom + layout.pageTop + layout.rowTop
layout.skinMarkTop = rowOnScreen + (layout.rowHeight - 28) / 2
layout.skinMarkRight = { theme.margin + layout.halfRow + theme.gap + 14, theme.margin + 14 }

function layout.skinMarksOf(number)
    return "Outfit " .. number .. " skin marks"
end

return layout
