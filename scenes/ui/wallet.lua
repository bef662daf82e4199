-- The coin balance on a pill. `fields` place it; it is 190 by 48 unless they say otherwise.
local icons = require("ui.icons")
local theme = require("ui.theme")
local ui = require("ui.widgets")

return function(fields)
    fields.name = fields.name or "Wallet"
    fields.width, fields.height = fields.width or 190, fields.height or 48
    fields.style, fields.color = theme.plate.pill, theme.color.well
    table.insert(fields, {
        { "GobalCash", CashDisplay = "Balance" },
        ui.image { sprite = icons.coin, left = 6, width = 36, height = 36 },
        ui.label { name = "Balance", text = "0", style = theme.text.number, color = theme.color.coin,
            align = "Right", left = 50, right = 20 },
    })
    return ui.image(fields)
end
