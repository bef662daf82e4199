-- Practice pieces for a range: a gravity sphere with loose bodies, a zone that sets bombs off, the trail screen,
-- and pads that switch the player's aim with the views that suit them. Each takes one table of options:
--   name, position   of the object
local layers = require("common.layers")
local palette = require("common.palette")
local props = require("levels.props")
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

-- A small planet: a ball that floats high enough to walk under it upside down, under a gravity sphere that
-- stands the player on it and turns loose crates to face it as they fall in. A flight of steps from the south
-- leads to a deck whose end hangs just above the ball's top: the player steps off it onto the ball, walks right
-- round, and jumps back up onto the deck. The field ends below the deck, so that the player stands upright on
-- it.
--   position   of the ball's footprint on the ground
--   radius     of the ball, 3 m unless given: at a run a smaller one would not hold the player down
--   lift       m from the ground to the ball's underside, 2.6 unless given: room for the player and the camera
--   loose      crates round it, 4 unless given
function practice.planet(options)
    local radius, lift = options.radius or 3, options.lift or 2.6
    local x, z = options.position[1], options.position[3]
    local centre = lift + radius
    local reach = radius + 0.6 -- the field's grip: a jump on the top leaves it
    local deckTop = centre + reach + 0.05
    local made = { name = options.name or "Planet",
        { name = "Planet ball", position = { x, centre, z },
            { "SphereCollider", radius = radius },
            { "Zavtor.GravitySwitchSystem.GravitySphere", Radious = radius + 7, Force = -9.8,
                AlignRigidbodies = true, DistanceToStopAligning = reach, AlignZavtorCharacters = true },
            { "MeshRenderer", model = shapes.sphere({ 0, 0, 0 }, radius * 2, palette.grass, { sides = 24 }) } },
    }
    -- The deck runs south from just short of the ball's top, and the steps climb north to it.
    local deckEnd, deckLength, width = z - 0.6, 3, 2.4
    made[#made + 1] = props.block("Planet deck", { x, deckTop - 0.3, deckEnd - deckLength / 2 },
        { width, 0.3, deckLength }, palette.concrete)
    made[#made + 1] = practice.steps { name = "Planet steps", position = { x, 0, deckEnd - deckLength },
        top = deckTop, width = width }
    -- Loose crates out to the east, where the field draws them in and stands them on the ball.
    for i = 1, options.loose or 4 do
        local angle = (i - 0.5) / (options.loose or 4) * math.pi - math.pi / 2
        made[#made + 1] = { name = "Planet crate " .. i, layer = layers.debris,
            position = { x + math.cos(angle) * (radius + 3), centre + math.sin(angle) * 2, z + math.sin(angle) * 3 },
            rotation = { i * 30, i * 50, 0 },
            { "RigidBody", mass = 1, useGravity = false, drag = 0.5, angularDrag = 2 },
            { "BoxCollider", size = { 0.6, 0.6, 0.6 } },
            { "MeshRenderer", model = shapes.box({ 0, 0, 0 }, 0.6, palette.wood) } }
    end
    return made
end

-- A flight of solid steps that climbs north to `top` m, its highest step ending at `position`; each is a kerb's
-- height, which the player walks up.
--   width   m across, 2 unless given
function practice.steps(options)
    local rise, tread, width = 0.2, 0.45, options.width or 2
    local count = math.ceil(options.top / rise)
    local made = { name = options.name, position = options.position }
    for i = 1, count do
        local height = math.min(i * rise, options.top)
        made[#made + 1] = props.block(options.name .. " " .. i, { 0, 0, -(count - i + 0.5) * tread },
            { width, height, tread }, i % 2 == 0 and palette.concrete or palette.silver)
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
