-- The card that shows how to play as a level starts: a table of keys and gamepad buttons, or, while touch is
-- in use, the name of each touch control beside it. It leaves after a while or at the first press.
local layout = require("ui.touch_layout")
local theme = require("ui.theme")
local ui = require("ui.widgets")

local color = theme.color
local rowHeight = 30
local columns = { action = { left = 28, width = 190 }, keys = { left = 218, width = 190 },
    pad = { left = 408, width = 170 } }

local rows = {
    { "MOVE", "W A S D", "Left stick" },
    { "LOOK", "Mouse", "Right stick" },
    { "FIRE, AIM", "Left, right button", "Right, left trigger" },
    { "RUN, JUMP", "Shift, Space", "Stick press, A" },
    { "USE, HOLD TO PICK UP", "F", "X" },
    { "RELOAD, ROLL", "R, Ctrl", "Y, B" },
    { "NEXT, PREVIOUS ITEM", "Wheel, E and Q", "Shoulders" },
}

local function cell(text, column, top, style, tint)
    return ui.label { text = text, style = style, size = 17, color = tint, align = "Left", left = column.left,
        width = column.width, top = top, height = rowHeight }
end

local function keysCard()
    local entries = {
        ui.label { text = "CONTROLS", style = theme.text.heading, size = 24, color = color.accent, align = "Left",
            left = columns.action.left, top = 14, height = 32 },
        cell("KEYS AND MOUSE", columns.keys, 52, theme.text.strong, color.muted),
        cell("GAMEPAD", columns.pad, 52, theme.text.strong, color.muted),
    }
    for place, row in ipairs(rows) do
        local top = 52 + place * rowHeight
        entries[#entries + 1] = cell(row[1], columns.action, top, theme.text.strong, color.text)
        entries[#entries + 1] = cell(row[2], columns.keys, top, theme.text.caption, color.text)
        entries[#entries + 1] = cell(row[3], columns.pad, top, theme.text.caption, color.text)
    end
    entries[#entries + 1] = ui.label { text = "It goes away as you start to play. Esc frees the mouse.",
        style = theme.text.caption, color = color.muted, bottom = 14, height = 24 }
    return ui.panel { name = "Keys card", active = false, bottom = 24, width = 600, height = 340,
        solid = false, table.unpack(entries) }
end

-- A name on a dark pill, readable over any ground.
local function caption(text, fields)
    fields.style, fields.color, fields.height = theme.plate.pill, color.well, 24
    fields[1] = ui.label { text = text, style = theme.text.strong, size = 14 }
    return ui.image(fields)
end

-- Each button's name on the lower rim of its disc, and the stick's and the look area's where a thumb would
-- rest.
local function touchCard(special)
    local stick = layout.stick
    local entries = {
        caption("MOVE", { left = stick.rest[1] - 40, width = 80, bottom = stick.rest[2] + 92 }),
        caption("DRAG HERE TO LOOK", { right = 60, width = 200, bottom = 470 }),
    }
    local buttons = { table.unpack(layout.buttons) }
    if special then buttons[#buttons + 1] = layout.special end
    for _, control in ipairs(buttons) do
        local width = control.width or layout.size
        entries[#entries + 1] = caption(control.caption, { right = control.right + width / 2 - 40,
            width = 80, bottom = control.bottom - 8 })
    end
    return ui.group { name = "Touch card", active = false, table.unpack(entries) }
end

-- `options.special` names the touch button for the "Special" action too.
return function(options)
    options = options or {}
    return ui.canvas { name = "Controls card", order = 1,
        { "ControlsCard", keys = "Keys card", touch = "Touch card" },
        keysCard(), touchCard(options.special),
    }
end
