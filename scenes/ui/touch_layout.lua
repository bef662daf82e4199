-- Where the touch controls lie, shared by the controls and by the card that names them as a level starts.
-- Each button has its action, icon, caption and place from the screen's bottom right corner.
local icons = require("ui.icons")

local layout = {}

layout.size = 90   -- An eighth of the screen's height.

layout.buttons = {
    { action = "Fire", icon = icons.bullet, caption = "FIRE", right = 130, bottom = 190, width = 140 },
    { action = "Aim", icon = icons.sight, caption = "AIM", right = 290, bottom = 240 },
    { action = "Jump", icon = icons.up, caption = "JUMP", right = 24, bottom = 130 },
    { action = "Roll", icon = icons.roll, caption = "ROLL", right = 270, bottom = 130 },
    { action = "Reload", icon = icons.retry, caption = "RELOAD", right = 24, bottom = 250 },
    { action = "Interact", icon = icons.hand, caption = "USE", right = 220, bottom = 346 },
    { action = "Run", icon = icons.run, caption = "RUN", right = 384, bottom = 150 },
    { action = "PreviousItem", icon = icons.left, caption = "ITEM", right = 112, bottom = 364, width = 76 },
    { action = "NextItem", icon = icons.right, caption = "ITEM", right = 24, bottom = 364, width = 76 },
}
layout.special = { action = "Special", icon = icons.star, caption = "SPECIAL", right = 400, bottom = 264 }

-- The stick's area from the bottom left corner, and where in it the stick waits.
layout.stick = { width = 520, height = 480, rest = { 170, 190 } }

return layout
