-- What a motorcycle and a bicycle share: two wheels in line, a handlebar that turns with the front wheel, a
-- rider who leans with the turn and puts the feet down at a standstill.
local layers = require("common.layers")
local palette = require("common.palette")
local parts = require("vehicles.parts")
local shapes = require("common.shapes")

local twoWheels = {}

-- The handlebar with its grips; `bar` holds position, width, and the model of what turns with it.
function twoWheels.handlebar(bar)
    local half = bar.width / 2
    return { name = "Handlebar", position = bar.position,
        { "MeshRenderer", model = {
            shapes.rod({ -half, 0, 0 }, { half, 0, 0 }, 0.04, palette.ink),
            bar.model or false,
        } },
        parts.point("Left Hand Grip", { -half + 0.05, 0.02, 0 }, { 0, 0, 10 }),
        parts.point("Right Hand Grip", { half - 0.05, 0.02, 0 }, { 0, 0, -10 }),
    }
end

-- `kind` holds: options (the level's), name, mass, collider (a box), model, wheel (radius, width, axle,
-- springTop, rest, tuning), steer, engine, rig (VehicleCharacterIK fields), seat, exit, and extra objects.
function twoWheels.build(kind)
    local options = kind.options or {}
    local w = kind.wheel
    local function wheel(name, z)
        return parts.wheel(name, { position = { 0, w.springTop, z }, radius = w.radius, width = w.width,
            rest = w.rest, hub = w.hub, hubShare = w.hubShare, tuning = w.tuning })
    end
    local rig = { LeftHandTarget = "Left Hand Grip", RightHandTarget = "Right Hand Grip", FootPlacement = true,
        LookAtWeight = 0.8, KneeHintWeight = 0.4, CharacterCanEnter = not options.roams }
    for key, value in pairs(kind.rig) do rig[key] = value end
    local controller = parts.tuned({ "MotorcycleController",
        Engine = kind.engine,
        wheels = { parts.wheelEntry("Front", 0, 1, kind.steer), parts.wheelEntry("Back", 1, 1, 0) },
        overturnCheck = parts.overturnCheck(1.3, { 0.3, 0.3, 0.8 }),
        steeringWheel = "Handlebar", steeringAxis = { 0, 1, 0 }, steeringTurn = kind.steer,
        maxLean = 22, fullLeanSpeed = 8, balanceRate = 6,
        IsOn = options.roams or false, UseDefaultInputs = not options.roams,
    }, options.tuning)
    local vehicle = {
        name = options.name or kind.name, layer = layers.vehicle, position = options.position,
        rotation = { 0, options.yaw or 0, 0 },
        { "RigidBody", mass = kind.mass, angularDrag = 0.5 },
        { "BoxCollider", center = kind.collider.center, size = kind.collider.size },
        controller,
        parts.rig(rig),
        { "MeshRenderer", model = kind.model },
        parts.point("Seat", kind.seat),
        parts.point("Exit Point", kind.exit),
    }
    return parts.join(vehicle, parts.entryAreas(0.9, 1.0, { 0.8, 1.6, 2.0 }),
        wheel("Front", w.axle), wheel("Back", -w.axle), kind.extra or {},
        options.roams and parts.roamer(options.range) or {})
end

return twoWheels
