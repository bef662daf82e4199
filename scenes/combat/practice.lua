-- Practice pieces for a range: a gravity sphere with loose bodies, a zone that sets bombs off, the trail screen,
-- and pads that switch the player's aim with the views that suit them. Each takes one table of options:
--   name, position   of the object
local layers = require("common.layers")
local palette = require("common.palette")
local shapes = require("common.shapes")
local ui = require("ui.widgets")

local practice = {}

-- A field with `loose` weightless balls round it. It pulls them in, since its `Force` is negative here; a positive
-- one pushes away.
--   fields   more fields for its "GravitySphere", such as { Force = 9.8, AlignRigidbodies = true }
--   drag     of the balls, 0.3 unless given: more keeps them from swinging out of the field and away
function practice.gravitySphere(options)
    local sphere = { "Zavtor.GravitySwitchSystem.GravitySphere", Radious = 6, Force = -9.8 }
    for key, value in pairs(options.fields or {}) do sphere[key] = value end
    local made = { name = options.name or "Gravity Sphere", position = options.position, sphere,
        { "MeshRenderer", model = shapes.sphere({ 0, 0, 0 }, { 0.6, 0.6, 0.6 }, palette.steel,
            { glow = true }) } }
    for i = 1, options.loose or 6 do
        local angle = i / (options.loose or 6) * 2 * math.pi
        made[#made + 1] = { name = "Loose " .. i, layer = layers.debris,
            position = { math.cos(angle) * 3, 0, math.sin(angle) * 3 },
            { "RigidBody", mass = 1, useGravity = false, drag = options.drag or 0.3 },
            { "SphereCollider", radius = 0.2 },
            { "MeshRenderer", model = shapes.sphere({ 0, 0, 0 }, { 0.4, 0.4, 0.4 }, palette.orange) } }
    end
    return made
end

-- A trigger tagged "DeadZone": a bomb carried into it goes off.
--   size   { x, y, z } in metres
function practice.deadZone(options)
    local size = options.size or { 3, 2, 3 }
    return { name = options.name or "Dead Zone", tag = "DeadZone", layer = layers.zone, position = options.position,
        { "BoxCollider", center = { 0, size[2] / 2, 0 }, size = size, trigger = true },
        { "MeshRenderer", model = shapes.box({ 0, 0.01, 0 }, { size[1], 0.02, size[3] }, palette.red) } }
end

-- The trail screen: its four buttons in the top left of the canvas that holds it, over a blade with a trail.
--   blade   the name of an object with a "Trail" ("Trail Blade" unless given), which `practice.trailBlade` makes
function practice.trailScreen(options)
    local screen = ui.immediateButtons { name = options.name or "Trail Screen", left = 0, top = 0, width = 300,
        height = 240 }
    screen[#screen + 1] = { "_Start_Trail", ProTrailDistort = options.blade or "Trail Blade",
        Tail = (options.blade or "Trail Blade") .. " Tail" }
    return screen
end

-- A blade on a post, with its trail and the tail that the trail screen keeps shown.
function practice.trailBlade(options)
    local name = options.name or "Trail Blade"
    return { name = name, position = options.position,
        { "Trail", base = { 0, 0.2, 0 }, tip = { 0, 1, 0 }, seconds = 0.3 },
        { "MeshRenderer", model = shapes.box({ 0, 0.6, 0 }, { 0.06, 0.8, 0.02 }, palette.silver) },
        { name = name .. " Tail", active = false } }
end

-- A camera rig that follows the player from a fixed angle: it never turns, so that a stick or a pointer that aims
-- is never fighting the view. Switched off until an aim pad makes it the player's camera.
--   pitch      degrees that it looks down
--   distance   m from the point above the player's feet that it looks at
function practice.fixedView(options)
    local name = options.name
    return { name = name, active = false,
        { "CameraController", camera = name .. " Camera", yawTarget = options.yaw or 0, pitchTarget = options.pitch,
            turnRate = 0, shoulder = 0, height = options.height or 1.2, distance = options.distance,
            zoomedDistance = options.distance },
        { name = name .. " Camera", { "Camera" } } }
end

-- A pad on the floor that gives the player who steps onto it an aim ("Crosshair", "Pointer",
-- "PointerSideView", "Stick" or "StickSideView") and a view, the name of a camera rig.
--   chosen   bindings run when a player takes it, such as switching the crosshair
--   color    of the pad
function practice.aimPad(options)
    local size = { 2.4, 0.4, 2.4 }
    return { name = options.name, layer = layers.zone, position = options.position,
        { "BoxCollider", center = { 0, size[2] / 2, 0 }, size = size, trigger = true },
        { "AimStation", aim = options.aim, view = options.view, chosen = options.chosen },
        { "MeshRenderer", model = {
            shapes.box({ 0, 0.01, 0 }, { size[1], 0.02, size[3] }, palette.charcoal),
            shapes.box({ 0, 0.02, 0 }, { size[1] - 0.3, 0.02, size[3] - 0.3 }, options.color or palette.teal,
                { glow = true }),
        } } }
end

return practice
