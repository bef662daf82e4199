-- A motorcycle: tank, saddle, exhaust, and the rider's feet on the pegs. Options as for vehicles.car.
local palette = require("common.palette")
local parts = require("vehicles.parts")
local shapes = require("common.shapes")
local twoWheels = require("vehicles.two_wheels")

local function frame(color)
    return {
        shapes.loft({ 0.72, 0.16, 0.3, 0.25, 0.98, 0.2, 0.32, 0.3, 1.08, 0.12, 0.2, 0.3 }, color,
            { sides = 8, squareness = 0.4 }),
        shapes.box({ 0, 0.86, -0.25 }, { 0.3, 0.1, 0.6 }, palette.ink),
        shapes.box({ 0, 0.62, 0.0 }, { 0.34, 0.34, 0.5 }, palette.steel),
        shapes.rod({ 0, 0.6, -0.2 }, { 0, 0.45, -0.72 }, 0.06, palette.charcoal),
        shapes.rod({ 0.2, 0.45, -0.1 }, { 0.2, 0.55, -0.9 }, 0.08, palette.silver),
        shapes.box({ 0, 0.78, -0.72 }, { 0.22, 0.06, 0.4 }, color),
        shapes.box({ 0, 0.8, -0.95 }, { 0.14, 0.06, 0.04 }, palette.red, { glow = true }),
        shapes.rod({ -0.2, 0.38, 0.05 }, { 0.2, 0.38, 0.05 }, 0.04, palette.ink),
    }
end

local function fork()
    return {
        shapes.rod({ -0.08, 0, -0.02 }, { -0.08, -0.5, 0.22 }, 0.05, palette.silver),
        shapes.rod({ 0.08, 0, -0.02 }, { 0.08, -0.5, 0.22 }, 0.05, palette.silver),
        shapes.box({ 0, 0.02, 0.1 }, { 0.18, 0.16, 0.1 }, palette.yellow, { glow = true }),
    }
end

return function(options)
    return twoWheels.build {
        options = options, name = "Motorcycle", mass = 220,
        collider = { center = { 0, 0.78, -0.05 }, size = { 0.36, 0.42, 1.5 } },
        model = frame((options or {}).color or palette.blue),
        wheel = { radius = 0.32, width = 0.16, axle = 0.74, springTop = 0.44, rest = 0.12,
            tuning = { suspensionDistance = 0.25, suspensionStiffness = 36, suspensionDamping = 5, grip = 1.4,
                rollInfluence = 0.1 } },
        steer = 25,
        engine = { MaxForwardSpeed = 26, MaxRearSpeed = 5, TorqueForce = 260, BrakeForce = 500,
            AutoBrakeForce = 40, CenterOfMass = { 0, 0.45, 0 } },
        rig = { LeftFootTarget = "Left Peg", RightFootTarget = "Right Peg", FrontLeanWeight = 1.2 },
        seat = { 0, 0.46, -0.05 }, exit = { -1.1, 0, -0.1 },
        extra = {
            twoWheels.handlebar({ position = { 0, 1.05, 0.36 }, width = 0.62, model = fork() }),
            parts.point("Left Peg", { -0.2, 0.4, 0.08 }),
            parts.point("Right Peg", { 0.2, 0.4, 0.08 }),
        },
    }
end
