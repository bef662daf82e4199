-- Builders of interface objects. Each takes one table and turns that very table into the component, so write
-- a new one for each call. `name`, `active` and `tag` go to the object; the list part becomes its children
-- and further components.
--
-- Placement, within the nearest widget above: `left`, `right`, `top`, `bottom`, `width`, `height`, and the
-- shifts `x` and `y` (downward). On each axis a size with one margin sticks to that edge, a size alone is
-- centred, and without a size the widget stretches between its margins.
local theme = require("ui.theme")

local ui = {}

local function object(class, fields)
    local made
    if fields[1] == nil then
        -- Most widgets have no children: the menu makes thousands of them, so they take the short way.
        made = { name = fields.name or class, active = fields.active, tag = fields.tag, fields }
    else
        made = { name = fields.name or class, active = fields.active, tag = fields.tag, fields, table.unpack(fields) }
        for i = #fields, 2, -1 do fields[i] = nil end
    end
    fields[1], fields.name, fields.active, fields.tag = class, nil, nil, nil
    return made
end

-- The whole screen; every widget lies under one. Those of a higher `order` are drawn on top.
function ui.canvas(fields)
    return object("Canvas", fields)
end

-- An unseen area that places its children.
function ui.group(fields)
    return object("Widget", fields)
end

-- `text`, `style` (theme.text), `size`, `color`, `align` ("Left", "Center", "Right"), `icon` (ui.icons).
function ui.label(fields)
    fields.style = fields.style or theme.text.strong
    return object("Label", fields)
end

-- A `sprite` (ui.icons), or else a plate shaped by `style` (theme.plate). `color`, `endColor` (for a
-- gradient), `fill` (0..1). A plate that is `solid` keeps presses from the buttons beneath it.
function ui.image(fields)
    return object("Image", fields)
end

-- A solid plate in the theme's look.
function ui.panel(fields)
    fields.style = fields.style or theme.plate.panel
    fields.color = fields.color or theme.color.panel
    fields.solid = true
    return object("Image", fields)
end

-- A label's fields, and `face` (theme.button), `onClick` (bindings), `interactable`. Keys and gamepad start
-- from the button that is `preferred`; Esc and the gamepad's B press the one marked `back`.
function ui.button(fields)
    fields.style = fields.style or theme.text.strong
    fields.face = fields.face or theme.button.secondary
    return object("Button", fields)
end

-- While shown it dims the whole screen, is drawn over the rest of its canvas wherever it stands in the tree,
-- blocks every button but its own and frees the mouse. Put a panel in it.
function ui.modal(fields)
    fields.color = fields.color or theme.color.scrim
    return object("Modal", fields)
end

-- A group that swings about its place by `reach` in `period` seconds, each { across, up and down }.
function ui.sway(fields)
    return object("Sway", fields)
end

-- An unseen area whose middle a `camera` looks through, keeping its subject the size that `fieldOfView` gives
-- it on the reference screen.
function ui.cameraFrame(fields)
    return object("CameraFrame", fields)
end

-- A plate that fills from the left in `seconds`.
function ui.progress(fields)
    fields.style = fields.style or theme.plate.pill
    fields.color = fields.color or theme.color.accent
    return object("TimedFill", fields)
end

-- The area in which a script puts up buttons of its own, frame by frame.
function ui.immediateButtons(fields)
    fields.prototype = ui.button { size = 13 }
    return object("ImmediateButtons", fields)
end

return ui
