-- The touch controls of a level, on a canvas under all others: a stick on the left, and on the right a look
-- area with the buttons on it. `options.special` adds a button for the "Special" action.
local layout = require("ui.touch_layout")
local ui = require("ui.widgets")

local function button(control)
    local width = control.width or layout.size
    return { "TouchButton", action = control.action, icon = control.icon, right = control.right,
        bottom = control.bottom, width = width, height = width, looks = control.action == "Fire" }
end

return function(options)
    local stick = layout.stick
    local controls = { name = "Touch controls", order = -1,
        { "TouchLookArea" },
        { "TouchStick", left = 0, bottom = 0, width = stick.width, height = stick.height, rest = stick.rest },
    }
    for _, control in ipairs(layout.buttons) do controls[#controls + 1] = button(control) end
    if options.special then controls[#controls + 1] = button(layout.special) end
    return ui.canvas(controls)
end
