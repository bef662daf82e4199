-- The dead of the levels: patrols that wander until they see the player, hunters that always know where the
-- player is, and crowds that a spawner brings in while the player stands in their zone.
local destructibles = require("combat.destructibles")
local layers = require("common.layers")
local looks = require("character.zombies")
local zombie = require("rigs.zombie")

local zombies = {}

local sensor = { layers.player, layers.world }
local reach = 1.8   -- m at which they strike

-- How tough each kind is: brutes take a magazine, runners fall quickly.
local kinds = {
    { kind = looks.walkers[1], health = 100 }, { kind = looks.walkers[2], health = 100 },
    { kind = looks.runners[1], health = 70 }, { kind = looks.walkers[3], health = 100 },
    { kind = looks.walkers[4], health = 100 }, { kind = looks.brutes[1], health = 220 },
    { kind = looks.walkers[5], health = 100 }, { kind = looks.runners[2], health = 70 },
}
zombies.kinds = kinds

local function options(name, position, yaw, variety, brain, died, corpseSeconds)
    local chosen = kinds[(variety - 1) % #kinds + 1]
    brain.SensorLayerMask, brain.AttackAtDistance = sensor, reach
    return { name = name, position = position, rotation = { 0, yaw or 0, 0 },
        figure = looks.body(chosen.kind), health = chosen.health, brain = brain, died = died,
        corpseSeconds = corpseSeconds }
end

local function build(...)
    return zombie(options(...))
end

-- One that walks a round of `points` (m from `position`, within 15 of their centre) and gives chase on sight.
--   name, position, yaw, variety (an index into `kinds`), points, died
function zombies.patroller(options)
    local route = options.name .. " route"
    return {
        { name = route, position = options.position, { "WaypointPath", points = options.points } },
        build(options.name, options.position, options.yaw, options.variety, {
            waypointPath = route, destination = options.position,
            FieldOfView = { Radius = 28, Angle = 150 } }, options.died, 12),
    }
end

-- A patroller with a bomb on its back: a barrel's blast or a shot at the bomb sets it off, and its death counts
-- like any other. Options as for a patroller.
function zombies.bomber(o)
    local route = o.name .. " route"
    return {
        { name = route, position = o.position, { "WaypointPath", points = o.points } },
        destructibles.bombZombie { zombie = options(o.name, o.position, o.yaw, o.variety, {
            waypointPath = route, destination = o.position,
            FieldOfView = { Radius = 28, Angle = 150 } }, o.died, 12) },
    }
end

-- One that knows where the player is from the start: a full circle of sight over the whole level.
--   name, position, yaw, variety, target (the player's start), sight (m), died
function zombies.hunter(options)
    return build(options.name, options.position, options.yaw, options.variety, {
        destination = options.target, FieldOfView = { Radius = options.sight, Angle = 360 } },
        options.died, options.corpseSeconds or 10)
end

-- A zone that, while the player is in it, lets a spawner bring hunters in at its gates.
--   name, position, size (of the zone), gates (m from the zone's centre, where they come in), sight, target,
--   died, interval, shortestInterval, quickening, maximumAlive, firstDelay, opening (the varieties of the
--   first to come, in turn, before the rest are picked at random; four of the weaker kinds unless given, so
--   that no brute opens a fight)
function zombies.crowd(options)
    local function hunter(variety)
        return zombies.hunter { name = "Hunter", variety = variety, sight = options.sight, target = options.target,
            died = options.died, corpseSeconds = 6 }
    end
    local templates, openers = {}, {}
    for variety = 1, #kinds do templates[variety] = hunter(variety) end
    for index, variety in ipairs(options.opening or { 1, 2, 3, 4 }) do openers[index] = hunter(variety) end
    local spawner = options.name .. " spawner"
    return { name = options.name, position = options.position,
        { name = options.name .. " zone", layer = layers.zone,
            { "BoxCollider", size = options.size, trigger = true, center = { 0, options.size[2] / 2, 0 } },
            { "Trigger_Zombie", Spawner_Zombie = spawner } },
        { name = spawner, active = false,
            { "ZombieSpawner", zombies = templates, openers = openers, spots = options.gates,
                firstDelay = options.firstDelay or 1, interval = options.interval or 6,
                shortestInterval = options.shortestInterval or 2,
                quickening = options.quickening or 0.25, maximumAlive = options.maximumAlive or 8 } },
    }
end

return zombies
