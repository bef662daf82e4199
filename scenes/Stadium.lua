-- Stadium: a football ground at night under floodlights. Survive until the clock's target while a growing crowd
-- pours in at the gates and every one of them knows where the player is.
local destructibles = require("combat.destructibles")
local icons = require("ui.icons")
local level = require("levels.level")
local palette = require("common.palette")
local panels = require("levels.panels")
local pickups = require("levels.pickups")
local props = require("levels.props")
local shapes = require("common.shapes")
local theme = require("ui.theme")
local ui = require("ui.widgets")
local zombies = require("levels.zombies")

local size = { 96, 72 }
local field = { 84, 58 }   -- m inside the stands
local start = { 0, 0, -4 }
local target = 120         -- s to survive
local died = level.killPay

local night = { "Atmosphere", sunPitch = 62, sunYaw = 40, sunColor = "#b9c4ff", skyLight = "#2a3560",
    groundLight = "#1b2a1c", zenith = "#04060f", horizon = "#1c2340", fogStart = 45, fogEnd = 120,
    shadowRange = 40 }

local function pitchMarks()
    local white = palette.white
    local marks = {
        shapes.box({ 0, 0.01, 0 }, { 70, 0.02, 46 }, palette.grass),
        shapes.box({ 0, 0.02, 0 }, { 0.2, 0.02, 46 }, white),
        shapes.torus({ 0, 0.02, 0 }, { 16, 0.02, 16 }, white, { thickness = 0.03, sides = 24 }),
        shapes.box({ 0, 0.02, 23 }, { 70, 0.02, 0.2 }, white), shapes.box({ 0, 0.02, -23 }, { 70, 0.02, 0.2 }, white),
        shapes.box({ 35, 0.02, 0 }, { 0.2, 0.02, 46 }, white), shapes.box({ -35, 0.02, 0 }, { 0.2, 0.02, 46 }, white),
    }
    for stripe = -3, 3, 2 do
        table.insert(marks, shapes.box({ stripe * 5, 0.015, 0 }, { 5, 0.02, 46 }, palette.forest))
    end
    return marks
end

-- Rising rows of seats along one side: solid, so they close the ground.
local function stand(name, position, yaw, length)
    local model = {}
    for row = 0, 4 do
        table.insert(model, shapes.box({ 0, 0.6 + row * 1.2, row * 1.4 }, { length, 1.2 + row * 2.4 - row * 1.2, 1.4 },
            row % 2 == 0 and palette.navy or palette.blue))
    end
    table.insert(model, shapes.box({ 0, 7.5, 6 }, { length, 1, 1 }, palette.charcoal))
    return { name = name, position = position, rotation = { 0, yaw, 0 },
        { "BoxCollider", size = { length, 8, 8 }, center = { 0, 4, 3.4 } },
        { "MeshRenderer", model = model } }
end

local function goal(name, x, yaw)
    return { name = name, position = { x, 0, 0 }, rotation = { 0, yaw, 0 },
        { "BoxCollider", size = { 7.4, 2.5, 0.3 }, center = { 0, 1.25, 1 } },
        { "MeshRenderer", model = {
            shapes.box({ -3.6, 1.2, 0 }, { 0.15, 2.4, 0.15 }, palette.white),
            shapes.box({ 3.6, 1.2, 0 }, { 0.15, 2.4, 0.15 }, palette.white),
            shapes.box({ 0, 2.4, 0 }, { 7.35, 0.15, 0.15 }, palette.white),
            shapes.box({ 0, 1.25, 1 }, { 7.2, 2.4, 0.05 }, "#ffffff50"),
        } } }
end

local function ground()
    local w, d = field[1] / 2, field[2] / 2
    return { name = "Ground",
        props.ground(size, palette.brick, pitchMarks()),
        props.edges(field, 8),
        stand("North stand", { 0, 0, d }, 0, 60), stand("South stand", { 0, 0, -d }, 180, 60),
        stand("East stand", { w, 0, 0 }, 90, 40), stand("West stand", { -w, 0, 0 }, -90, 40),
        props.floodlight("Floodlight NE", { w - 2, 0, d - 2 }, 225),
        props.floodlight("Floodlight NW", { -w + 2, 0, d - 2 }, 135),
        props.floodlight("Floodlight SE", { w - 2, 0, -d + 2 }, -45),
        props.floodlight("Floodlight SW", { -w + 2, 0, -d + 2 }, 45),
        goal("East goal", 34, 90), goal("West goal", -34, -90),
        props.glass("Press box", { 0, 8, -d - 4 }, { 14, 2, 0.2 }),
        { name = "Masks", { "_MskObject", maskObj = { "Press box", "East goal", "West goal" } } },
        props.crates("Kit boxes", { -8, 0, 12 }, 20), props.crates("Drinks", { 12, 0, -14 }, -10),
        props.barrier("Advert board 1", { -18, 0, -10 }, 80, 4), props.barrier("Advert board 2", { 20, 0, 8 }, 100, 4),
        props.car("Groundskeeper", { 26, 0, -20 }, 60, palette.green),
    }
end

-- The gates in the corners and the middles of the long sides, where the crowd comes in.
local corners = { { 40, 0, 26 }, { -40, 0, 26 }, { 40, 0, -26 }, { -40, 0, -26 } }
local middles = { { 0, 0, 27 }, { 0, 0, -27 }, { 40, 0, 0 }, { -40, 0, 0 } }

-- Two ways for the crowd to come; the level picks one.
local function crowd(name, gates)
    return { name = name, active = false,
        zombies.crowd { name = name .. " crowd", position = { 0, 0, 0 }, size = { field[1], 6, field[2] },
            gates = gates, sight = 120, target = start, died = died, firstDelay = 7, interval = 6,
            shortestInterval = 2.4, quickening = 0.15, maximumAlive = 7 } }
end

-- Four that set off at once from the corners, far enough that a newcomer has read the controls before
-- they arrive: walkers and runners, for the brutes come later with the crowd.
local function firstWave()
    local wave = { name = "First wave" }
    for index, place in ipairs({ { -34, 22, 2 }, { 34, 22, 4 }, { -38, -22, 8 }, { 38, -22, 3 } }) do
        table.insert(wave, zombies.hunter { name = "Early " .. index, position = { place[1], 0, place[2] },
            variety = place[3], sight = 120, target = start, died = died })
    end
    return wave
end

-- A long fight needs more rounds than the others: boxes all over the pitch.
local ammunition = { { -4, -8 }, { 10, 10 }, { -20, 14 }, { 22, -6 }, { -26, -16 }, { 0, 18 }, { 28, 18 },
    { 4, -20 }, { -10, 4 }, { 14, -2 }, { -30, 0 }, { 30, -14 } }

local function supplies()
    local all = { name = "Supplies",
        pickups.medkit("First aid 1", { 6, 0, -4 }), pickups.medkit("First aid 2", { -14, 0, -2 }),
        pickups.medkit("First aid 3", { 16, 0, 18 }),
    }
    for index, place in ipairs(ammunition) do
        table.insert(all, pickups.ammunition("Ammunition " .. index, { place[1], 0, place[2] }, 48))
    end
    return all
end

-- Crates by the kit boxes and the drinks, barrels by the goals, and a barricade along the north stand, out of the
-- way; the crowd brings no bomb carrier, so one waits in a corner.
local function breakables()
    return { name = "Breakables",
        destructibles.crate { name = "Crate 1", position = { -10.5, 0, 13.5 } },
        destructibles.crate { name = "Crate 2", position = { 14.5, 0, -15 }, rotation = { 0, 30, 0 } },
        destructibles.crate { name = "Crate 3", position = { -22, 0, -12 } },
        destructibles.barrel { name = "Barrel 1", position = { 31, 0, 6 }, slowMotion = true },
        destructibles.barrel { name = "Barrel 2", position = { -31, 0, -6 } },
        destructibles.barricade { name = "Barricade", position = { -20, 0, 27.9 } },
        zombies.bomber { name = "Bomber", position = { 32, 0, 20 }, yaw = 225, variety = 1, died = died,
            points = { { -4, 0, -2 }, { 4, 0, -2 }, { 4, 0, 3 }, { -4, 0, 3 } } },
    }
end

-- A bonus that the win panel offers once.
local bonus = ui.button { name = "Bonus", text = "BONUS +350", icon = icons.gift, face = theme.button.confirm,
    left = 24, top = panels.rowTop, width = 170, height = 48,
    onClick = { { "Bonus", "coin", "p500_coin" }, { "Bonus", active = false } },
    { "coin" },
}

return level.build {
    scene = "Stadium", size = size, sky = night,
    player = { position = start, yaw = 0, bonusHealth = 100 },
    display = { objective = "HOLD OUT TILL 02 : 01", icon = icons.clock, clock = "Clock",
        hint = "They keep coming and they know where you are. Keep moving and stay alive!" },
    timer = "Survival timer", timeOut = false,
    winLine = "The floodlights come up on an empty ground. You held out.",
    winExtra = { bonus }, videoStays = true,
    stopped = { { "Gates crowd", active = false }, { "Corners crowd", active = false } },
    mission = {
        { name = "Survival timer", { "_Timer", timerText = "Clock", Time_Finish = target, UI_WIN = "Win",
            UI_Lose = "Death wrapper" } },
        { name = "Crowd choice", { "_2KillRandom", Survival1 = "Gates", Survival2 = "Corners" } },
    },
    world = { ground(), firstWave(), crowd("Gates", middles), crowd("Corners", corners), supplies(), breakables() },
}
