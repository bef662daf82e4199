-- The hourly gift: a button that shows its prize while it is ready and the time left while it is not.
local icons = require("ui.icons")
local sounds = require("common.sounds")
local theme = require("ui.theme")
local ui = require("ui.widgets")

local color = theme.color

return ui.button { name = "Gift", onClick = { { ".", "GiftButton", "tap" } },
    { "GiftButton", timeLeft = "Time left", whenReady = "Gift prize" },
    { "Reward_Gift_Timer", UI_Reward = "Gift prize", CoinSound = sounds.coins },
    { "AudioSource" },
    ui.image { sprite = icons.gift, color = color.coin, left = 18, y = -3, width = 64, height = 64 },
    ui.group { left = 100, right = 16, top = 14, bottom = 18,
        ui.label { text = "HOURLY GIFT", size = 17, color = color.muted, align = "Left", top = 0, height = 24 },
        ui.label { name = "Time left", active = false, icon = icons.clock, size = 28, align = "Left", top = 26 },
        ui.group { name = "Gift prize", top = 26,
            ui.label { text = "+1000", icon = icons.coin, size = 28, color = color.coin, align = "Left" },
            ui.image { sprite = icons.video, color = color.info, right = 2, width = 34 },
        },
    },
}
