-- A bicycle: a diamond frame, a crank that turns with the back wheel's drive, and pedals that stay level under
-- the rider's feet. Options as for vehicles.car.
local palette = require("common.palette")
local parts = require("vehicles.parts")
local shapes = require("common.shapes")
local twoWheels = require("vehicles.two_wheels")

local crank = { 0, 0.36, 0 }
local crankRadius = 0.15

local function frame(color)
    local seatTop, head = { 0, 0.86, -0.18 }, { 0, 0.88, 0.38 }
    return {
        shapes.rod(crank, seatTop, 0.04, color),
        shapes.rod(crank, head, 0.045, color),
        shapes.rod(seatTop, head, 0.04, color),
        shapes.rod(crank, { 0, 0.34, -0.52 }, 0.03, color),
        shapes.rod(seatTop, { 0, 0.34, -0.52 }, 0.03, color),
        shapes.box({ 0, 0.9, -0.2 }, { 0.14, 0.05, 0.26 }, palette.ink),
    }
end

local function pedal(side, x, y)
    return { name = side .. " Pedal", position = { x, y, 0 },
        { "MeshRenderer", model = shapes.box({ 0, 0, 0 }, { 0.1, 0.03, 0.08 }, palette.ink) },
        parts.point(side .. " Foot Target", { 0, 0.04, 0 }),
    }
end

local function crankSet()
    return { name = "Crank", position = crank,
        { "Zavtor.VehicleSystem.BikePedal", BackWheel = "Back", PedalRotateSpeed = 20,
            RightPedal = "Right Pedal", LeftPedal = "Left Pedal",
            RightFootTarget = "Right Foot Target", LeftFootTarget = "Left Foot Target" },
        { "MeshRenderer", model = {
            shapes.cylinder({ 0, 0, 0 }, { 0.16, 0.03, 0.16 }, palette.silver, { rotation = shapes.alongX }),
            shapes.rod({ 0.09, 0, 0 }, { 0.09, -crankRadius, 0 }, 0.025, palette.silver),
            shapes.rod({ -0.09, 0, 0 }, { -0.09, crankRadius, 0 }, 0.025, palette.silver),
        } },
        pedal("Right", 0.14, -crankRadius),
        pedal("Left", -0.14, crankRadius),
    }
end

local function fork()
    return {
        shapes.rod({ 0, -0.12, 0.0 }, { 0, -0.66, 0.12 }, 0.035, palette.silver),
        shapes.rod({ 0, 0, 0 }, { 0, -0.14, 0 }, 0.03, palette.silver),
    }
end

return function(options)
    return twoWheels.build {
        options = options, name = "Bicycle", mass = 30,
        collider = { center = { 0, 0.78, -0.05 }, size = { 0.2, 0.24, 0.9 } },
        model = frame((options or {}).color or palette.green),
        wheel = { radius = 0.34, width = 0.05, axle = 0.52, springTop = 0.4, rest = 0.06, hub = palette.silver,
            hubShare = 0.88,
            tuning = { suspensionDistance = 0.1, suspensionStiffness = 120, suspensionDamping = 12, grip = 1.3,
                rollInfluence = 0.1 } },
        steer = 22,
        engine = { MaxForwardSpeed = 8, MaxRearSpeed = 2, TorqueForce = 45, BrakeForce = 90, AutoBrakeForce = 8,
            CenterOfMass = { 0, 0.5, 0 } },
        rig = { LeftFootTarget = "Left Foot Target", RightFootTarget = "Right Foot Target", FrontLeanWeight = 2 },
        seat = { 0, 0.47, -0.1 }, exit = { -1.0, 0, -0.1 },
        extra = {
            twoWheels.handlebar({ position = { 0, 1.05, 0.3 }, width = 0.5, model = fork() }),
            crankSet(),
        },
    }
end
