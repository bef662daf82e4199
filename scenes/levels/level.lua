-- Puts a level together from its own place and mission and the pieces that every level shares: the
-- connectivity check, the sky, the navigation mesh, the player, the display, the end panels and the coin for
-- each kill.
--   scene        the level's own name, for the retry buttons
--   size         { width, depth } of the area that the navigation mesh covers
--   sky          its "Atmosphere" component
--   player       the options of levels.player's build, without `died`
--   abilities    more components for the player's rig, such as vehicles.driver's; one that the rig already
--                has is left out, so that the rig's own never comes twice
--   display      the options of levels.display
--   timer        what death stops: "Time-out wrapper" under a countdown, or the survival timer's object
--   timeOut      true when a countdown can end the level
--   winMenu      bindings of the win panel's menu button, when the mission has its own
--   winExtra     further entries on the win panel
--   videoStays   true when the win panel's video only pays, and does not play the level again
--   winStandsStill  true when the win stands the game still, as a kill or collection mission's does
--   stopped      bindings run when the level is won or lost to the clock, such as switching spawners off
--   mission      entries of the mission's counters and timers
--   world        entries of the place: ground, walls, cover, the dead and the pick-ups
local connectivity = require("ui.connectivity")
local display = require("levels.display")
local panels = require("levels.panels")
local player = require("levels.player")
local sounds = require("common.sounds")

local level = {}

-- What a zombie's death pays; every zombie of every level binds it.
level.killPay = { { "Kill pay", "Enemy10Coin", "GetCoin10" } }

local function joined(...)
    local all = {}
    for _, list in ipairs({ ... }) do
        for _, entry in ipairs(list) do table.insert(all, entry) end
    end
    return all
end

local function classes(object)
    local found = {}
    for _, entry in ipairs(object) do
        if type(entry) == "table" and type(entry[1]) == "string" then found[entry[1]] = true end
    end
    return found
end

-- The player rigs in what levels.player's build gave: the objects that carry "PlayerControl".
local function rigsIn(entries, found)
    found = found or {}
    if classes(entries).PlayerControl then
        found[#found + 1] = entries
        return found
    end
    for _, entry in ipairs(entries) do
        if type(entry) == "table" and type(entry[1]) ~= "string" then rigsIn(entry, found) end
    end
    return found
end

-- Adds `abilities` to every rig of what levels.player's build gave, but those that a rig already has.
function level.withAbilities(built, abilities)
    for _, rig in ipairs(rigsIn(built)) do
        local has = classes(rig)
        for _, ability in ipairs(abilities or {}) do
            if not has[ability[1]] then table.insert(rig, ability) end
        end
    end
    return built
end

function level.build(o)
    local over = joined(player.stopBindings(), o.stopped or {})
    o.player.died = { { "Death", active = true } }
    o.player.aimAssist = true
    return {
        connectivity { Auto_Hide_Banner = true, Auto_Hide_MRec = true },
        { name = "Sky", o.sky },
        { name = "Ways", { "NavigationMesh", size = { o.size[1], 20, o.size[2] } } },
        { name = "Kill pay", { "AudioSource" }, { "Enemy10Coin", Get = sounds.coins } },
        level.withAbilities(player.build(o.player), o.abilities),
        display(o.display),
        panels.switches(o.timer, o.timeOut),
        panels.win { scene = o.scene, toMenu = o.winMenu, extra = o.winExtra, line = o.winLine,
            videoStays = o.videoStays, standsStill = o.winStandsStill,
            shown = joined(panels.onWin, over) },
        panels.death { scene = o.scene, line = o.deathLine or "The dead got you. Try again, and keep moving.",
            shown = panels.onDeath },
        o.timeOut and panels.timeOut { scene = o.scene, line = o.timeOutLine, shown = joined(panels.onTimeOut, over) }
            or false,
        o.mission,
        o.world,
    }
end

return level
