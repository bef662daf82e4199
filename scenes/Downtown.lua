-- Downtown: a crossroads at dusk among shut shops and offices. Kill enough of the dead before the clock runs out;
-- one of three patrols walks the streets, and more come up the roads while the player is in town.
local destructibles = require("combat.destructibles")
local icons = require("ui.icons")
local level = require("levels.level")
local palette = require("common.palette")
local pickups = require("levels.pickups")
local props = require("levels.props")
local shapes = require("common.shapes")
local zombies = require("levels.zombies")

local size = { 84, 84 }
local start = { 0, 0, -30 }
local kills, seconds = 12, 150
local died = { { "Kill pay", "Enemy10Coin", "GetCoin10" }, { "Kill count", "_Count_Kill", "Kill_Zombie" } }

local dusk = { "Atmosphere", sunPitch = 14, sunYaw = 200, sunColor = "#d9884a", skyLight = "#5b6690",
    groundLight = "#2c2628", zenith = "#101630", horizon = "#8a5a5a", fogStart = 25, fogEnd = 90, shadowRange = 40 }

-- The roads cross in the middle; pavements run along them.
local function roads()
    local marks = {
        shapes.box({ 0, 0.01, 0 }, { 14, 0.02, size[2] }, palette.asphalt),
        shapes.box({ 0, 0.01, 0 }, { size[1], 0.02, 14 }, palette.asphalt),
    }
    for i = -4, 4 do
        if i ~= 0 then
            table.insert(marks, shapes.box({ 0, 0.03, i * 9 }, { 0.25, 0.02, 3 }, palette.white))
            table.insert(marks, shapes.box({ i * 9, 0.03, 0 }, { 3, 0.02, 0.25 }, palette.white))
        end
    end
    for stripe = -3, 3 do
        table.insert(marks, shapes.box({ stripe * 1.6, 0.03, -9 }, { 0.8, 0.02, 3 }, palette.white))
    end
    return marks
end

local function town()
    return { name = "Town",
        props.ground(size, palette.slate, roads()),
        props.edges(size),
        props.building { name = "Hotel", position = { -24, 0, 24 }, size = { 22, 18, 22 }, color = palette.brick,
            yaw = 0, lit = 0.35, sign = "HOTEL", signColor = palette.yellow },
        props.building { name = "Offices", position = { 24, 0, 24 }, size = { 22, 24, 22 },
            color = palette.concrete, yaw = 0, lit = 0.2 },
        props.building { name = "Diner", position = { -24, 0, -24 }, size = { 22, 7, 22 }, color = palette.teal,
            yaw = -90, lit = 0.6, sign = "DINER", signColor = palette.pink },
        props.building { name = "Pharmacy", position = { 24, 0, -24 }, size = { 22, 10, 22 },
            color = palette.sand, yaw = 90, lit = 0.3, sign = "PHARMACY", signColor = palette.toxic },
        props.glass("Diner window", { -12.6, 0.4, -18 }, { 0.1, 2.2, 6 }),
        props.glass("Pharmacy window", { 12.6, 0.4, -18 }, { 0.1, 2.2, 6 }),
        { name = "Masks", { "_MskObject", maskObj = { "Diner window", "Pharmacy window" } } },
        props.car("Taxi", { 3.5, 0, -14 }, 20, palette.yellow),
        props.car("Police car", { -4, 0, 4 }, 110, palette.navy),
        props.car("Burnt car", { 10, 0, 2.5 }, -75, palette.rust),
        props.car("Van", { -3, 0, 20 }, 170, palette.white),
        props.coverBarrier("Roadblock 1", { -2.5, 0, -21 }, 0, 4),
        props.barrier("Roadblock 2", { 3, 0, 12 }, 15, 4),
        props.barrier("Roadblock 3", { -16, 0, -3 }, 90, 3),
        props.barrier("Roadblock 4", { 18, 0, 4 }, 90, 3),
        props.crates("Market stall", { -9, 0, -8 }, 0),
        props.crates("Delivery", { 9, 0, 10 }, 90),
        props.lamp({ -7.5, 0, -26 }, true), props.lamp({ 7.5, 0, -12 }, false), props.lamp({ -7.5, 0, 12 }, true),
        props.lamp({ 7.5, 0, 28 }, true), props.lamp({ 20, 0, -7.5 }, true), props.lamp({ -20, 0, 7.5 }, false),
    }
end

-- Three patrols; the level picks one. Each, with the crowd that follows it, is enough for the mission.
local function patrol(name, places)
    local group = { name = name, active = false }
    for index, place in ipairs(places) do
        table.insert(group, zombies.patroller { name = name .. " " .. index, position = { place[1], 0, place[2] },
            yaw = place[3], variety = index + #name, died = died,
            points = { { -4, 0, -2 }, { 4, 0, -2 }, { 4, 0, 3 }, { -4, 0, 3 } } })
    end
    table.insert(group, zombies.crowd { name = name .. " crowd", position = { 0, 0, 0 }, size = { 80, 6, 80 },
        gates = { { 0, 0, 38 }, { 38, 0, 0 }, { -38, 0, 0 }, { 0, 0, 30 } }, sight = 120, target = start,
        died = died, firstDelay = 6, interval = 7, shortestInterval = 3, quickening = 0.4, maximumAlive = 6 })
    return group
end

-- Each walks its round beyond sight of the start, so that a newcomer has the time to read the controls, and
-- the sixth, a brute, farthest up the town.
local patrols = {
    patrol("Patrol A", { { 0, 6, 180 }, { -3, 16, 160 }, { 4, 26, 200 }, { -12, 6, 90 }, { 14, 6, 270 },
        { -6, 24, 180 } }),
    patrol("Patrol B", { { 18, 2, 270 }, { 28, 2, 260 }, { -18, 2, 90 }, { -28, 2, 100 }, { 2, 12, 180 },
        { 4, 22, 200 } }),
    patrol("Patrol C", { { -4, 30, 180 }, { 4, 30, 180 }, { 30, -3, 270 }, { -30, 3, 90 }, { 0, 6, 180 },
        { 6, 18, 200 } }),
}

-- Crates on the pavements, a barrel by the burnt car, a barricade against the hotel's side, off the road, and a
-- bomb carrier in the north street.
local function breakables()
    return { name = "Breakables",
        destructibles.crate { name = "Crate 1", position = { -11, 0, -30 } },
        destructibles.crate { name = "Crate 2", position = { 11, 0, -33 }, rotation = { 0, 25, 0 } },
        destructibles.crate { name = "Crate 3", position = { -10.5, 0, -10 } },
        destructibles.barrel { name = "Barrel 1", position = { 12, 0, -2 }, slowMotion = true },
        destructibles.barrel { name = "Barrel 2", position = { -11.5, 0, 22 } },
        destructibles.barricade { name = "Barricade", position = { -12.2, 0, 30 }, rotation = { 0, 90, 0 } },
        zombies.bomber { name = "Bomber", position = { 2, 0, 32 }, yaw = 180, variety = 5, died = died,
            points = { { -4, 0, -2 }, { 4, 0, -2 }, { 4, 0, 3 }, { -4, 0, 3 } } },
    }
end

-- Boxes of 48 rounds, four magazines: enough for a newcomer who misses more than they hit.
local function supplies()
    local function ammunition(index, x, z)
        return pickups.ammunition("Ammunition " .. index, { x, 0, z }, 48)
    end
    return { name = "Supplies",
        ammunition(1, -5, -24), ammunition(2, 6, -3), ammunition(3, -11, 5), ammunition(4, 11, 18),
        ammunition(5, 0, -14), ammunition(6, -30, -4),
        pickups.medkit("First aid 1", { 5, 0, -27 }), pickups.medkit("First aid 2", { -6, 0, 14 }),
    }
end

return level.build {
    scene = "Downtown", size = size, sky = dusk,
    player = { position = start, yaw = 0 },
    abilities = { { "CoverController" } },
    display = { objective = "KILL THE DEAD", icon = icons.skull, counter = { name = "Kills", total = kills },
        clock = "Clock", hint = "The dead are coming up the roads. Thin them out before the clock runs out!" },
    timer = "Time-out wrapper", timeOut = true, winStandsStill = true,
    winMenu = { { "Kill count", "_WinOnKills", "NextLevelFun" } },
    winLine = "Downtown is quiet again, for now.",
    timeOutLine = "The dead outlasted the clock.",
    stopped = { { "Patrol A crowd", active = false }, { "Patrol B crowd", active = false },
        { "Patrol C crowd", active = false } },
    mission = {
        { name = "Kill count", { "_WinOnKills", KillScore = "Kills", WinPanel = "Win", TimeupPane = "Time-out",
            total = kills }, { "_Count_Kill" } },
        { name = "Countdown", { "Timer_Mission", uiText = "Clock", UI_Time_Out = "Time-out", Duration = seconds } },
        { name = "Patrol choice", { "_3KillRandom", enemy1 = "Patrol A", enemy2 = "Patrol B", enemy3 = "Patrol C" } },
    },
    world = { town(), patrols, supplies(), breakables() },
}
