-- Depot: a wide freight yard under a grey sky, with containers, a warehouse, fuel tanks and broad lanes for the
-- trucks. Collect the supplies spread over the yard before the clock runs out; the dead drift in at the gate.
local car = require("vehicles.car")
local destructibles = require("combat.destructibles")
local driveButton = require("vehicles.drive_button")
local driver = require("vehicles.driver")
local icons = require("ui.icons")
local level = require("levels.level")
local locker = require("levels.locker")
local palette = require("common.palette")
local motorcycle = require("vehicles.motorcycle")
local pickups = require("levels.pickups")
local props = require("levels.props")
local shapes = require("common.shapes")
local sounds = require("common.sounds")
local zombies = require("levels.zombies")

local size = { 110, 90 }
local start = { 0, 0, -36 }
local needed, seconds = 8, 180
local died = level.killPay

local overcast = { "Atmosphere", sunPitch = 48, sunYaw = 130, sunColor = "#e6e1d2", skyLight = "#8c9bb0",
    groundLight = "#4a463c", zenith = "#5d6f86", horizon = "#c2c6c4", fogStart = 40, fogEnd = 140,
    shadowRange = 45 }

-- Painted lanes wide enough for a truck, running the length and breadth of the yard.
local function lanes()
    local marks = {
        shapes.box({ 0, 0.01, 0 }, { 16, 0.02, 90 }, palette.asphalt),
        shapes.box({ 0, 0.01, -6 }, { 110, 0.02, 12 }, palette.asphalt),
    }
    for i = -5, 5 do
        table.insert(marks, shapes.box({ 0, 0.03, i * 8 }, { 0.3, 0.02, 4 }, palette.yellow))
        table.insert(marks, shapes.box({ i * 10, 0.03, -6 }, { 4, 0.02, 0.3 }, palette.yellow))
    end
    return marks
end

local function tank(name, position)
    return { name = name, position = position,
        { "CylinderCollider", radius = 3, height = 8, center = { 0, 4, 0 } },
        { "MeshRenderer", model = {
            shapes.cylinder({ 0, 4, 0 }, { 6, 8, 6 }, palette.silver, { sides = 12 }),
            shapes.dome({ 0, 8, 0 }, { 6, 1.2, 6 }, palette.silver, { sides = 12 }),
            shapes.box({ 0, 4, -3.02 }, { 3, 1, 0.05 }, palette.red),
        } } }
end

local function containerRow(side, x)
    local colors = { palette.rust, palette.blue, palette.forest, palette.orange }
    local row = {}
    for index, z in ipairs({ -28, 8, 20 }) do
        table.insert(row, props.container(side .. " container " .. index, { x, 0, z }, 90,
            colors[(index + #side) % #colors + 1]))
    end
    return row
end

local function yard()
    return { name = "Yard",
        props.ground(size, palette.concrete, lanes()),
        props.edges(size),
        props.building { name = "Warehouse", position = { 0, 0, 35 }, size = { 34, 10, 12 }, color = palette.steel,
            yaw = 0, lit = 0.1, sign = "DEPOT 7", signColor = palette.orange },
        props.building { name = "Gatehouse", position = { -44, 0, -38 }, size = { 8, 4, 6 }, color = palette.white,
            yaw = 0, lit = 0.8 },
        tank("Fuel tank 1", { 44, 0, 32 }), tank("Fuel tank 2", { 44, 0, 20 }),
        containerRow("West", -30), containerRow("East", 30),
        props.container("Stacked container", { -18, 0, 24 }, 0, palette.teal),
        props.crates("Pallets 1", { 10, 0, -20 }, 0), props.crates("Pallets 2", { -12, 0, 10 }, 90),
        props.crates("Pallets 3", { 20, 0, 6 }, 30), props.barrier("Lane end 1", { -20, 0, -18 }, 90, 4),
        props.barrier("Lane end 2", { 22, 0, -34 }, 0, 4),
        props.floodlight("Yard light", { -52, 0, 42 }, 135), props.floodlight("Gate light", { 52, 0, -42 }, -45),
        props.lamp({ 9, 0, -42 }, true), props.lamp({ -9, 0, 14 }, true),
    }
end

-- A car and a motorcycle parked just behind the start, noses up the long lane, with the free ground on their
-- left for getting out; and a delivery van that a computer drives about the crossroads.
local function vehicles()
    return { name = "Vehicles",
        car { name = "Yard car", position = { -6, 0, -41 }, color = palette.orange },
        motorcycle { name = "Yard motorcycle", position = { 6, 0, -41 } },
        car { name = "Delivery van", position = { 0, 0, -6 }, color = palette.teal, roams = true, range = 22 },
        driveButton(),
    }
end

-- Loose crates by the pallets, barrels by the lane ends and the fuel tanks, a barricade flush with the east
-- fence, out of every lane, and a locker of rounds against the south fence that only heavy rounds open. No bomb
-- carrier: a collector who has to cross the whole yard meets it too often for the clock.
local function breakables()
    return { name = "Breakables",
        destructibles.crate { name = "Crate 1", position = { 13, 0, -21 } },
        destructibles.crate { name = "Crate 2", position = { 13.4, 0, -19.4 }, rotation = { 0, 20, 0 } },
        destructibles.crate { name = "Crate 3", position = { -14.5, 0, 12 } },
        destructibles.crate { name = "Crate 4", position = { 23, 0, 8 }, rotation = { 0, 35, 0 } },
        destructibles.barrel { name = "Barrel 1", position = { -21.5, 0, -15.5 } },
        destructibles.barrel { name = "Barrel 2", position = { 40, 0, 26 }, slowMotion = true },
        destructibles.barrel { name = "Barrel 3", position = { 24, 0, -34 } },
        destructibles.barricade { name = "Barricade", position = { 53.6, 0, -26 }, rotation = { 0, 90, 0 } },
        locker { name = "Locker", position = { -14, 0, -43.5 }, stash = function(name, position)
            return pickups.ammunition(name, position, 120)
        end },
    }
end

-- Five ways to spread the supplies; the level picks one, and each holds all that the mission needs.
local spreads = {
    { { -20, -32 }, { -8, -18 }, { 8, -24 }, { 20, -6 }, { -18, 4 }, { 0, 12 }, { 16, 20 }, { -38, 18 } },
    { { -44, -30 }, { -40, -8 }, { -40, 14 }, { -14, -2 }, { 14, 2 }, { 44, -10 }, { 44, 6 }, { 0, -10 } },
    { { 30, -36 }, { 46, -34 }, { 38, -16 }, { -6, 22 }, { 10, 24 }, { -28, 30 }, { -46, 36 }, { 50, 42 } },
    { { -30, -38 }, { -10, -38 }, { 10, -40 }, { -30, -8 }, { 26, -8 }, { -2, -26 }, { 22, 28 }, { -48, 0 } },
    { { 4, -30 }, { 6, -2 }, { -6, 18 }, { 34, 26 }, { -34, 28 }, { 40, -40 }, { -50, -22 }, { 50, 0 } },
}

local function spread(index)
    local group = { name = "Spread " .. index, active = false }
    for place, at in ipairs(spreads[index]) do
        table.insert(group, pickups.supply("Supply " .. index .. "." .. place, { at[1], 0, at[2] }))
    end
    return group
end

-- The drifters walk their rounds beyond sight of the start, and the sixth, a brute, at the far end of the yard.
local function dead()
    local places = { { -10, -2, 0 }, { 40, -14, 270 }, { -44, -14, 90 }, { 40, 12, 270 }, { 0, 22, 180 },
        { -20, 30, 180 }, { 20, -4, 300 } }
    local group = { name = "Dead" }
    for index, place in ipairs(places) do
        table.insert(group, zombies.patroller { name = "Drifter " .. index, position = { place[1], 0, place[2] },
            yaw = place[3], variety = index, died = died,
            points = { { -6, 0, -3 }, { 6, 0, -3 }, { 6, 0, 4 }, { -6, 0, 4 } } })
    end
    table.insert(group, zombies.crowd { name = "Gate crowd", position = { 0, 0, 0 }, size = { 104, 6, 84 },
        gates = { { -46, 0, -30 }, { 52, 0, -6 }, { -52, 0, -6 }, { 24, 0, 42 } }, sight = 150, target = start,
        died = died, firstDelay = 10, interval = 10, shortestInterval = 4, quickening = 0.5, maximumAlive = 5 })
    return group
end

local function supplies()
    return { name = "Supplies",
        pickups.ammunition("Ammunition 1", { -4, 0, -30 }), pickups.ammunition("Ammunition 2", { 16, 0, -12 }),
        pickups.ammunition("Ammunition 3", { -24, 0, -2 }), pickups.ammunition("Ammunition 4", { 8, 0, 18 }),
        pickups.ammunition("Ammunition 5", { 40, 0, -24 }), pickups.ammunition("Ammunition 6", { -40, 0, 30 }),
        pickups.medkit("First aid 1", { 4, 0, -34 }), pickups.medkit("First aid 2", { -36, 0, 0 }),
        pickups.medkit("First aid 3", { 36, 0, 0 }),
    }
end

return level.build {
    scene = "Depot", size = size, sky = overcast,
    player = { position = start, yaw = 0 },
    abilities = driver(),
    display = { objective = "FIND THE SUPPLIES", icon = icons.crate, counter = { name = "Found", total = needed },
        clock = "Clock", hint = "Supplies are spread over the yard: follow the green beacons!" },
    timer = "Time-out wrapper", timeOut = true, winStandsStill = true,
    winLine = "Every crate is in. The trucks can roll.",
    timeOutLine = "The trucks had to leave without the supplies.",
    stopped = { { "Gate crowd", active = false } },
    mission = {
        { name = "Supply count", tag = "Item", { "AudioSource" },
            { "_countItem", ItemScore = "Found", WinPanal = "Win", total = needed, Item = sounds.coins } },
        { name = "Countdown", { "Timer_Mission", uiText = "Clock", UI_Time_Out = "Time-out", Duration = seconds } },
        { name = "Spread choice", { "_Item5Random", item1 = "Spread 1", item2 = "Spread 2", item3 = "Spread 3",
            item4 = "Spread 4", item5 = "Spread 5" } },
    },
    world = { yard(), spread(1), spread(2), spread(3), spread(4), spread(5), dead(), supplies(), vehicles(), breakables() },
}
