-- The touch controls of a level, on a canvas under all others: a stick on the left, and on the right a look
-- area with the buttons on it. `options.special` adds a button for the "Special" action.
local layout = require("ui.touch_layout")
local ui = require("ui.widgets")

local function button(spec)
    local width = spec.width or layout.size
    return { "TouchButton", action = spec.action, icon = spec.icon, right = spec.right, bottom = spec.bottom,
        width = width, height = width, looks = spec.action == "Fire" }
end

return function(options)
    local stick = layout.stick
    local controls = { name = "Touch controls", order = -1,
        { "TouchLookArea" },
        { "TouchStick", left = 0, bottom = 0, width = stick.width, height = stick.height, rest = stick.rest },
    }
    for _, spec in ipairs(layout.buttons) do controls[#controls + 1] = button(spec) end
    if options.special then controls[#controls + 1] = button(layout.special) end
    return ui.canvas(controls)
end
