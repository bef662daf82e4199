-- The menu's home page: progress and gifts on the left, the ways to play and the shops on the right, and the
-- character between them. `links` holds the bindings that open the other pages.
local bonus = require("menu.home.bonus")
local gift = require("menu.home.gift")
local levels = require("menu.home.levels")
local icons = require("ui.icons")
local posters = require("menu.home.posters")
local stand = require("menu.wardrobe.stand")
local theme = require("ui.theme")
local ui = require("ui.widgets")

local color, gap = theme.color, theme.gap
local height = 564
local cardWidth, cardHeight = 176, 290
local playWidth = 3 * cardWidth + 2 * gap
local rewardWidth = 300

local missions = {
    { scene = "Downtown", poster = posters.downtown, icon = icons.skull, kind = "CLEAR OUT",
        aim = "Beat the clock" },
    { scene = "Depot", poster = posters.depot, icon = icons.crate, kind = "SCAVENGE", aim = "Find the supplies" },
    { scene = "Stadium", poster = posters.stadium, icon = icons.clock, kind = "SURVIVE", aim = "Outlast the horde" },
}

local function goingTo(scene)
    return { { "Play", "LinkScene", "MENU_ACTION_GotoPage", scene } }
end

local function missionCard(mission, place)
    return ui.button { name = mission.scene, left = (place - 1) * (cardWidth + gap), top = 0, width = cardWidth,
        height = cardHeight, onClick = goingTo(mission.scene),
        ui.image { sprite = mission.poster, top = 8, width = 160, height = 170 },
        ui.label { text = string.upper(mission.scene), style = theme.text.number, left = 10, right = 10, top = 188,
            height = 32 },
        ui.label { text = mission.kind, icon = mission.icon, size = 16, color = color.accent, top = 222, height = 24 },
        ui.label { text = mission.aim, style = theme.text.caption, color = color.muted, top = 248, height = 22 },
    }
end

local function tile(place, text, icon, onClick)
    return ui.button { name = text, left = (place - 1) * (cardWidth + gap), bottom = 0, width = cardWidth,
        height = 150, onClick = onClick,
        ui.image { sprite = icon, color = color.toxic, top = 24, width = 124, height = 62 },
        ui.label { text = string.upper(text), style = theme.text.number, size = 21, bottom = 22, height = 28 },
    }
end

local function playColumn(links)
    local cards = {}
    for place, mission in ipairs(missions) do cards[place] = missionCard(mission, place) end
    return ui.group { name = "Play", right = theme.margin, width = playWidth,
        { "LinkScene" },
        cards,
        ui.button { name = "Random mission", text = "PLAY A RANDOM MISSION", icon = icons.dice,
            style = theme.text.number, size = 30, face = theme.button.primary, top = cardHeight + gap, height = 100,
            preferred = true, onClick = goingTo("Loading") },
        tile(1, "Weapons", icons.m4, links.openWeapons),
        tile(2, "Wardrobe", icons.shirt, links.openWardrobe),
        tile(3, "Range", icons.target, goingTo("Range")),
    }
end

-- One interstitial a visit, and only for a player who asks for a tip.
local function tipButton()
    return {
        ui.button { name = "Tip", text = "GET A TIP", icon = icons.star, size = 16, bottom = 0, height = 42,
            onClick = { { "Tip advert", active = true }, { "Tip", active = false } } },
        { name = "Tip advert", active = false, { "Auto_Popup" } },
    }
end

local function rewardColumn()
    return ui.group { name = "Rewards", left = theme.margin, width = rewardWidth,
        ui.group { name = "Level", top = 0, height = 330, levels },
        ui.group { top = 330 + gap, height = 92, gift },
        ui.group { name = "Bonus", top = 422 + 2 * gap, height = 64, bonus },
        tipButton(),
    }
end

return function(links)
    return ui.group { height = height, y = -10, rewardColumn(), playColumn(links),
        stand.homeFrame(theme.margin + rewardWidth, theme.margin + playWidth) }
end
