-- An open-topped car on four sprung wheels: the driver sits on the left with both hands on the wheel, and can be
-- seen from every side. It pulls away briskly, corners at speed without tipping over, and stops.
--   name, position, yaw        of the car's object; "Car" unless named
--   color                      of the bodywork, red unless given
--   tuning                     CarController fields that replace the ones below, such as { Engine = {...} }
--   roams                      true: a computer drives it within `range` metres, and nobody can get in
local layers = require("common.layers")
local palette = require("common.palette")
local parts = require("vehicles.parts")
local shapes = require("common.shapes")

local radius = 0.36 -- m
local track = 0.78 -- m from the middle to each wheel
local axle = 1.35 -- m from the middle to each axle
local springTop = 0.53 -- m above the ground, with the car at rest on its springs
local wheelTuning = { suspensionDistance = 0.25, suspensionStiffness = 30, suspensionDamping = 4, grip = 1.5,
    rollInfluence = 0.25 }

local function bodywork(color)
    return {
        shapes.box({ 0, 0.72, 0 }, { 1.8, 0.52, 4.1 }, color),
        shapes.box({ 0, 1.0, 1.35 }, { 1.7, 0.1, 1.3 }, color, { taper = { 1, 0.9 } }),
        shapes.box({ 0, 1.0, -1.55 }, { 1.7, 0.1, 0.9 }, color),
        shapes.box({ 0, 0.5, 2.08 }, { 1.84, 0.22, 0.12 }, palette.ink),
        shapes.box({ 0, 0.5, -2.08 }, { 1.84, 0.22, 0.12 }, palette.ink),
        shapes.box({ -0.6, 0.82, 2.06 }, { 0.3, 0.14, 0.04 }, palette.yellow, { glow = true }),
        shapes.box({ 0.6, 0.82, 2.06 }, { 0.3, 0.14, 0.04 }, palette.yellow, { glow = true }),
        shapes.box({ -0.65, 0.82, -2.06 }, { 0.26, 0.12, 0.04 }, palette.red, { glow = true }),
        shapes.box({ 0.65, 0.82, -2.06 }, { 0.26, 0.12, 0.04 }, palette.red, { glow = true }),
        -- The seats, and a windscreen in its frame.
        shapes.box({ -0.4, 0.83, -0.3 }, { 0.5, 0.12, 0.5 }, palette.charcoal),
        shapes.box({ 0.4, 0.83, -0.3 }, { 0.5, 0.12, 0.5 }, palette.charcoal),
        shapes.box({ -0.4, 1.15, -0.58 }, { 0.5, 0.6, 0.1 }, palette.charcoal),
        shapes.box({ 0.4, 1.15, -0.58 }, { 0.5, 0.6, 0.1 }, palette.charcoal),
        shapes.box({ 0, 1.28, 0.72 }, { 1.6, 0.5, 0.04 }, { 0.56, 0.75, 0.84, 0.45 }, { rotation = { -20, 0, 0 } }),
        shapes.rod({ -0.8, 1.0, 0.82 }, { -0.8, 1.52, 0.63 }, 0.05, palette.ink),
        shapes.rod({ 0.8, 1.0, 0.82 }, { 0.8, 1.52, 0.63 }, 0.05, palette.ink),
        -- The roll bar it rests on when it lands on its back.
        shapes.rod({ -0.75, 0.98, -0.95 }, { -0.75, 1.62, -0.95 }, 0.07, palette.ink),
        shapes.rod({ 0.75, 0.98, -0.95 }, { 0.75, 1.62, -0.95 }, 0.07, palette.ink),
        shapes.rod({ -0.75, 1.62, -0.95 }, { 0.75, 1.62, -0.95 }, 0.07, palette.ink),
    }
end

local function steeringWheel()
    return { name = "Steering Wheel", position = { -0.4, 1.12, 0.18 }, rotation = { 25, 0, 0 },
        { "MeshRenderer", model = {
            shapes.torus({ 0, 0, 0 }, { 0.38, 0.06, 0.38 }, palette.ink, { rotation = shapes.alongZ, sides = 10 }),
            shapes.box({ 0, 0, 0 }, { 0.34, 0.04, 0.03 }, palette.charcoal),
            shapes.cylinder({ 0, 0, 0.2 }, { 0.05, 0.4, 0.05 }, palette.charcoal, { rotation = shapes.alongZ }),
        } },
        parts.point("Left Hand Grip", { -0.17, 0, 0 }, { 0, 0, 20 }),
        parts.point("Right Hand Grip", { 0.17, 0, 0 }, { 0, 0, -20 }),
    }
end

local function wheel(name, x, z)
    return parts.wheel(name, { position = { x, springTop, z }, radius = radius, width = 0.26,
        tuning = wheelTuning })
end

return function(options)
    options = options or {}
    local controller = parts.tuned({ "CarController",
        Engine = { MaxForwardSpeed = 30, MaxRearSpeed = 12, TorqueForce = 1000, BrakeForce = 1500,
            AutoBrakeForce = 100, CenterOfMass = { 0, 0.35, 0.1 } },
        wheels = {
            parts.wheelEntry("Front Left", 0.4, 1, 32), parts.wheelEntry("Front Right", 0.4, 1, 32),
            parts.wheelEntry("Rear Left", 0.6, 1, 0), parts.wheelEntry("Rear Right", 0.6, 1, 0),
        },
        overturnCheck = parts.overturnCheck(1.5, { 0.4, 0.3, 1.5 }),
        steeringWheel = "Steering Wheel", steeringAxis = { 0, 0, -1 }, steeringTurn = 120,
        antiRollForce = 1.5,
        IsOn = options.roams or false, UseDefaultInputs = not options.roams,
    }, options.tuning)
    local car = {
        name = options.name or "Car", layer = layers.vehicle, position = options.position,
        rotation = { 0, options.yaw or 0, 0 },
        { "RigidBody", mass = 1200, angularDrag = 0.3 },
        { "CompoundCollider", parts = {
            { position = { 0, 0.74, 0 }, size = { 1.76, 0.5, 4.0 } },
            { position = { 0, 1.6, -0.95 }, size = { 1.6, 0.12, 0.3 } },
            { position = { 0, 1.3, 0.75 }, size = { 1.6, 0.5, 0.1 } },
        } },
        controller,
        parts.rig({ LeftHandTarget = "Left Hand Grip", RightHandTarget = "Right Hand Grip",
            LeftFootTarget = "Left Pedal", RightFootTarget = "Right Pedal", LookAtWeight = 0.8,
            KneeHintWeight = 0.3, CharacterCanEnter = not options.roams }),
        { "MeshRenderer", model = bodywork(options.color or palette.red) },
        parts.point("Seat", { -0.4, 0.4, -0.22 }),
        parts.point("Exit Point", { -1.7, 0, -0.3 }),
        parts.point("Left Pedal", { -0.5, 0.5, 0.45 }, { -30, 0, 0 }),
        parts.point("Right Pedal", { -0.3, 0.5, 0.5 }, { -30, 0, 0 }),
        steeringWheel(),
    }
    parts.join(car, parts.entryAreas(1.35, 1.0, { 0.9, 1.6, 3.8 }),
        wheel("Front Left", -track, axle), wheel("Front Right", track, axle),
        wheel("Rear Left", -track, -axle), wheel("Rear Right", track, -axle),
        options.roams and parts.roamer(options.range) or {})
    return car
end
