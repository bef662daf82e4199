-- The game's name, with a skull for its second O. `fields` place it, and `size` is the em of its letters.
local icons = require("ui.icons")
local theme = require("ui.theme")
local ui = require("ui.widgets")

return function(fields)
    local size = fields.size
    fields.name, fields.size, fields.width, fields.height = "Logo", nil, 5.3 * size, size
    table.insert(fields, {
        ui.label { text = "HOLD", style = theme.text.title, size = size, align = "Right", right = 2.35 * size },
        ui.image { sprite = icons.skull, color = theme.color.toxic, right = 1.44 * size, width = 0.9 * size },
        ui.label { text = "UT", style = theme.text.title, size = size, color = theme.color.toxic, align = "Left",
            left = 3.87 * size },
    })
    return ui.group(fields)
end
