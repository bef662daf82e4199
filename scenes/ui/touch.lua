-- The touch controls of a level, on a canvas under all others: a stick on the left, and on the right a look
-- area with the buttons on it. `options.special` adds a button for the "Special" action.
local icons = require("ui.icons")
local ui = require("ui.widgets")

local size = 90   -- An eighth of the screen's height.

local function button(action, icon, right, bottom, width)
    return { "TouchButton", action = action, icon = icon, right = right, bottom = bottom,
        width = width or size, height = width or size, looks = action == "Fire" }
end

return function(options)
    return ui.canvas { name = "Touch controls", order = -1,
        { "TouchLookArea" },
        { "TouchStick", left = 0, bottom = 0, width = 520, height = 480, rest = { 170, 190 } },
        button("Fire", icons.bullet, 130, 190, 140),
        button("Aim", icons.sight, 290, 240),
        button("Jump", icons.up, 24, 130),
        button("Roll", icons.roll, 270, 130),
        button("Reload", icons.retry, 24, 250),
        button("Interact", icons.hand, 220, 346),
        button("Run", icons.run, 384, 150),
        button("PreviousItem", icons.left, 112, 364, 76),
        button("NextItem", icons.right, 24, 364, 76),
        options.special and button("Special", icons.star, 400, 264) or false,
    }
end
