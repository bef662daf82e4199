-- A bonus that pays coins after a short advert, and then rests for four hours.
local icons = require("ui.icons")
local theme = require("ui.theme")
local ui = require("ui.widgets")

return ui.button { name = "Bonus button", text = "", face = theme.button.video,
    onClick = { { ".", "ButtonTimerScript", "ButtonClick" }, { ".", "coin", "p250_coin" },
        { ".", "ButtonActive_Ads", "PopupButton" } },
    { "ButtonTimerScript", chestTimer = "Bonus rest" },
    { "coin" },
    { "ButtonActive_Ads" },
    ui.label { text = "+250", icon = icons.coin, style = theme.text.number, color = theme.color.coin, left = 16,
        width = 120, align = "Left" },
    ui.label { name = "Bonus rest", text = "WATCH ADS", icon = icons.video, size = 17, right = 16, width = 150,
        align = "Right" },
}
