-- The house adverts. This scene is not in the build order: the advert service draws it over the game's.
local icons = require("ui.icons")
local theme = require("ui.theme")
local tips = require("adverts.tips")
local ui = require("ui.widgets")

local color = theme.color
local videoSeconds = 5
local close = { { "Board", "AdvertBoard", "close" } }

local function tipCard(first)
    return { "TipCard", tips = tips(first), picture = "Picture", title = "Title", text = "Text" }
end

-- Tells the player that this is an advert.
local function mark(left, top)
    return ui.image { style = theme.plate.pill, color = color.line, left = left, top = top, width = 36, height = 20,
        ui.label { text = "AD", size = 12 } }
end

local function banner(name, width)
    return ui.image { name = name, active = false, color = color.night, top = 0, width = width,
        height = theme.banner.height, tipCard(2), mark(16),
        ui.image { color = color.line, bottom = 0, height = 1 },
        ui.group { width = 800, x = 20,
            ui.image { name = "Picture", color = color.toxic, left = 0, width = 30, height = 30 },
            ui.label { name = "Title", color = color.toxic, size = 18, left = 40, width = 200 },
            ui.label { name = "Text", style = theme.text.caption, color = color.muted, align = "Left",
                left = 252, right = 8 },
        },
    }
end

local function rectangle()
    local area = theme.rectangle
    return ui.panel { name = "Rectangle", active = false, color = color.night, left = area.left,
        bottom = area.bottom, width = area.width, height = area.height, tipCard(4), mark(14, 14),
        ui.image { name = "Picture", color = color.toxic, top = 30, width = 72, height = 72 },
        ui.label { name = "Title", style = theme.text.number, left = 16, right = 16, top = 116, height = 32 },
        ui.label { name = "Text", style = theme.text.body, size = 17, color = color.muted,
            left = 22, right = 22, top = 152, bottom = 22 },
    }
end

local function fullScreen(name, firstTip, tint, entries)
    return ui.modal { name = name, active = false, color = color.night, endColor = tint, tipCard(firstTip),
        ui.image { style = theme.plate.vignette, color = color.shadow },
        mark(theme.margin, theme.margin),
        ui.sway { width = 230, height = 230, y = -140, reach = { 0, 7 }, period = { 0, 2.4 },
            ui.image { style = theme.plate.pill, color = "#ffffff12" },
            ui.image { name = "Picture", color = color.toxic, width = 140, height = 140 },
        },
        ui.label { name = "Title", style = theme.text.title, y = 36, width = 1000, height = 64 },
        ui.label { name = "Text", style = theme.text.body, size = 25, color = color.muted, y = 106, width = 620,
            height = 70 },
        entries,
    }
end

local function continue(text)
    return ui.button { name = "Continue", text = text, size = 24, face = theme.button.primary, y = 220, width = 320,
        height = 68, preferred = true, back = true, onClick = close }
end

local function videoControls()
    return {
        ui.button { name = "Close", text = "SKIP REWARD", icon = icons.cross, size = 16, right = theme.margin,
            top = theme.margin, width = 190, height = 52, back = true, onClick = close },
        ui.label { text = "Your reward is on its way", icon = icons.video, y = 200, height = 30 },
        ui.image { style = theme.plate.pill, color = color.well, y = 244, width = 720, height = 20,
            ui.progress { name = "Progress", seconds = videoSeconds, left = 4, right = 4, height = 12 } },
    }
end

return {
    ui.canvas { name = "Board",
        { "AdvertBoard", plainBanner = "Plain banner", smartBanner = "Smart banner", rectangle = "Rectangle",
            interstitial = "Interstitial", appOpen = "App-open", video = "Video", videoProgress = "Progress" },
        banner("Plain banner", 900),
        banner("Smart banner"),
        rectangle(),
        fullScreen("App-open", 1, "#1d3324", continue("CONTINUE")),
        fullScreen("Interstitial", 5, "#33203f", continue("BACK TO THE GAME")),
        fullScreen("Video", 3, "#14305a", videoControls()),
    },
}
