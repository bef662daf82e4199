-- The card that shows how to play as a level starts: a table of keys and gamepad buttons, or, while touch is
-- in use, the name of each touch control beside it. It leaves after a while or at the first press. The table
-- sits small in the lower left corner, clear of the crosshair and of the road ahead, since the dead may already
-- be coming while it shows.
local layout = require("ui.touch_layout")
local theme = require("ui.theme")
local ui = require("ui.widgets")

local color = theme.color
local rowHeight, textSize = 24, 14
local columns = { action = { left = 18, width = 168 }, keys = { left = 186, width = 146 },
    pad = { left = 332, width = 104 } }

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
    return ui.label { text = text, style = style, size = textSize, color = tint, align = "Left", left = column.left,
        width = column.width, top = top, height = rowHeight }
end

local function keysCard()
    local entries = {
        ui.label { text = "CONTROLS", style = theme.text.heading, size = 20, color = color.accent, align = "Left",
            left = columns.action.left, top = 12, height = 26 },
        cell("KEYS AND MOUSE", columns.keys, 42, theme.text.strong, color.muted),
        cell("GAMEPAD", columns.pad, 42, theme.text.strong, color.muted),
    }
    for place, row in ipairs(rows) do
        local top = 42 + place * rowHeight
        entries[#entries + 1] = cell(row[1], columns.action, top, theme.text.strong, color.text)
        entries[#entries + 1] = cell(row[2], columns.keys, top, theme.text.caption, color.text)
        entries[#entries + 1] = cell(row[3], columns.pad, top, theme.text.caption, color.text)
    end
    entries[#entries + 1] = ui.label { text = "It goes away as you start to play. Esc frees the mouse.",
        style = theme.text.caption, size = 14, color = color.muted, bottom = 10, height = 20 }
    return ui.panel { name = "Keys card", active = false, left = theme.margin, bottom = theme.margin, width = 450,
        height = 270, solid = false, table.unpack(entries) }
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
