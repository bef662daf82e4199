-- The end panels of a level: win, death and time-out. Each lies in a wrapper of its own that other panels
-- switch off, so only the first to come shows, and each tells the level through `shown` when it appears.
-- Each shows the coins and leads on: retry, menu, and on the win panel a video for 2000 more.
local icons = require("ui.icons")
local theme = require("ui.theme")
local ui = require("ui.widgets")
local wallet = require("ui.wallet")

local color, gap = theme.color, theme.gap
local width, height = 620, 460
local lostHeight = 432   -- A lost level's panel ends just under its tip.

local panels = {}

-- Where the row of coins lies on a panel's face, for anything that sits beside the balance.
panels.rowTop = 206

-- An object that puts up the adverts of a panel when a panel switch turns it on.
local function advert(name, scripts)
    return { name = name, active = false, table.unpack(scripts) }
end

local function button(name, text, icon, face, onClick, place)
    return ui.button { name = name, text = text, icon = icon, face = face, left = place.left, right = place.right,
        width = place.width, height = 64, onClick = onClick, preferred = place.preferred, back = place.back }
end

-- Retry and menu, side by side.
local function leadsOn(options)
    return ui.group { name = options.name or "Leads on", bottom = 28, left = 40, right = 40, height = 64,
        button("Retry", "RETRY", icons.retry, theme.button.secondary,
            { { "Way back", "LinkScene", "MENU_ACTION_GotoPage", options.scene } },
            { left = 0, width = 250, preferred = options.retryFirst }),
        button("To the menu", "MENU", icons.home, theme.button.primary,
            options.toMenu or { { "Way back", "LinkScene", "MENU_ACTION_GotoPage", "Mainmenu" } },
            { right = 0, width = 250, preferred = not options.retryFirst, back = true }),
    }
end

local function face(options, entries)
    return ui.panel { width = width, height = options.height or height,
        ui.image { sprite = options.icon, color = options.tint, top = 18, width = 64, height = 64 },
        ui.label { text = options.title, style = theme.text.title, color = options.tint, top = 86, height = 56 },
        ui.label { text = options.line, style = theme.text.body, color = color.muted, left = 48, right = 48,
            top = 146, height = 50 },
        wallet { top = panels.rowTop, width = 190, height = 48 },
        table.unpack(entries),
    }
end

local function panel(name, options, components, entries)
    local modal = ui.modal { name = name, active = false,
        { "WhenShown", shown = options.shown },
        face(options, entries),
        table.unpack(components),
    }
    return ui.canvas { name = name .. " wrapper", order = 10, modal }
end

-- The win panel's video: by default it pays and plays the level again; with `stays` it only pays, and the
-- panel stays with its ways on.
local function rewardVideo(stays)
    if stays then
        return { "RewardCoin_Win", Reward = "Reward video", Get = "Reward paid" }, "+2000 coins for the video!"
    end
    return { "Reward2000Coin", Reward = "Reward video", off = "Reward paid", NextLevel = "Leads on" },
        "+2000! Here they come again..."
end

-- `scene` is the level's own name, for the retry. `shown` holds the bindings run when the panel appears, and
-- `toMenu` those of its menu button; `extra` further entries on its face, such as a bonus button; `videoStays`
-- keeps the level over after the video (see rewardVideo); `standsStill` says that the win stands the game still.
function panels.win(options)
    options.icon, options.tint, options.title = icons.star, color.toxic, options.title or "YOU MADE IT"
    local reward, paid = rewardVideo(options.videoStays)
    local components = {
        { "Coin_Win" },
        reward,
        -- A wait in game time would never end under a win that stands the game still.
        advert("Win advert", { { "AutoBanner" }, { options.standsStill and "Auto_MRec" or "Auto_MRec_Wait" } }),
    }
    local entries = {
        ui.label { name = "Win pay", text = "+500", icon = icons.coin, style = theme.text.number,
            color = color.coin, top = panels.rowTop, right = 24, width = 110, height = 48 },
        ui.button { name = "Reward video", text = "WATCH A VIDEO: +2000", icon = icons.video, face = theme.button.video,
            bottom = 28 + 64 + gap, width = 360, height = 56,
            onClick = { { "Win", reward[1], "ShowRewardVideo" } } },
        ui.label { name = "Reward paid", active = false, text = paid, icon = icons.coin, style = theme.text.strong,
            color = color.coin, bottom = 28 + 64 + gap + 8, height = 40 },
        leadsOn(options),
        table.unpack(options.extra or {}),
    }
    return panel("Win", options, components, entries)
end

-- What a panel of a lost level suggests for the next try.
local function tip(text)
    return ui.label { text = text, style = theme.text.body, size = 18, color = color.accent,
        left = 48, right = 48, top = panels.rowTop + 60, height = 52 }
end

local lostTip = "Boxes with a gold lid hold rounds, white ones first aid. Bought weapons and levels make it easier."

function panels.death(options)
    options.icon, options.tint, options.title = icons.skull, color.danger, options.title or "YOU FELL"
    options.height = lostHeight
    return panel("Death", options, { advert("Death advert", { { "AutoBanner" }, { "Auto_MRec" } }) },
        { tip(lostTip), leadsOn { scene = options.scene, retryFirst = true } })
end

function panels.timeOut(options)
    options.icon, options.tint, options.title = icons.clock, color.accent, options.title or "TIME'S UP"
    options.height = lostHeight
    -- Half a second after the clock runs out, a full-screen advert; closing it shows the panel again.
    return panel("Time-out", options,
        { advert("Time-out advert", { { "AutoBanner" }, { "Auto_MRec" }, { "Auto_Popup_Wait" } }) },
        { tip(lostTip), leadsOn { scene = options.scene, retryFirst = true } })
end

-- The panel switches that put up a panel's adverts and switch off the panels it replaces. `timer` is what
-- death stops: the time-out wrapper of a countdown, or a survival timer; `timeOut` says there is a countdown.
function panels.switches(timer, timeOut)
    return { name = "Panel switches",
        { "Show_UI_Lose", UI_AD = "Death advert", UI_Win = "Win wrapper", UI_Timer = timer },
        timeOut and { "Show_UI_Timer", UI_AD = "Time-out advert" } or false,
        { "Show_UI_Timer_TimeOut", UI_AD = "Win advert", UI_Win = "Touch controls", UI_Lose = "Death wrapper" },
    }
end

-- What each panel runs when it is shown, besides the level's own bindings.
-- The card of the controls goes too, so that no caption is left without its control.
panels.onDeath = { { "Panel switches", "Show_UI_Lose", "Show_UI_AD_Lose" }, { "Touch controls", active = false },
    { "Controls card", active = false } }
panels.onWin = { { "Panel switches", "Show_UI_Timer_TimeOut", "Show_UI_AD_TimeOut" },
    { "Controls card", active = false } }
panels.onTimeOut = { { "Panel switches", "Show_UI_Timer", "Show_UI_AD" }, { "Death wrapper", active = false },
    { "Touch controls", active = false }, { "Controls card", active = false } }

return panels
