-- What every vehicle is made of: sprung wheels with their meshes, the entry area, the driver's rig, and the
-- components that drive it. The car, motorcycle and bicycle builders put these together.
local layers = require("common.layers")
local palette = require("common.palette")
local shapes = require("common.shapes")

local parts = {}

-- A tyre on a hub, standing along x, with spokes that show it turning; `hubShare` of its width is hub.
function parts.tyre(radius, width, hub, hubShare)
    local d = radius * 2
    local h = d * (hubShare or 0.6)
    return {
        shapes.cylinder({ 0, 0, 0 }, { d, width, d }, palette.ink, { rotation = shapes.alongX, sides = 12 }),
        shapes.cylinder({ 0, 0, 0 }, { h, width + 0.02, h }, hub,
            { rotation = shapes.alongX, sides = 8 }),
        shapes.box({ 0, 0, 0 }, { width + 0.04, h * 1.05, 0.04 }, palette.charcoal),
        shapes.box({ 0, 0, 0 }, { width + 0.04, 0.04, h * 1.05 }, palette.charcoal),
    }
end

-- A wheel: the top of its spring, named `name`, and its mesh beside it, named `name .. " Mesh"`.
-- `wheel` holds position, radius, width, hub, hubShare, and the WheelCollider's tuning in `tuning`.
function parts.wheel(name, wheel)
    local collider = { "WheelCollider", radius = wheel.radius }
    for key, value in pairs(wheel.tuning or {}) do collider[key] = value end
    local p = wheel.position
    return {
        { name = name, position = p, collider },
        { name = name .. " Mesh", position = { p[1], p[2] - (wheel.rest or 0.17), p[3] },
            { "MeshRenderer",
                model = parts.tyre(wheel.radius, wheel.width, wheel.hub or palette.silver, wheel.hubShare) } },
    }
end

-- What a vehicle kind's `wheels` field lists for one wheel.
function parts.wheelEntry(name, throttle, brake, steer)
    return { collider = name, mesh = name .. " Mesh", throttle = throttle, brake = brake, steer = steer }
end

-- The triggers that a player standing beside the vehicle finds, one along each side, `side` metres out from
-- the middle and `height` up, so that Interact works from either door. They lie outside the body, so that the
-- body never blocks the line to them.
function parts.entryAreas(side, height, size)
    local function area(name, x)
        return { name = name, tag = "VehicleArea", layer = layers.zone, position = { x, height, 0 },
            { "BoxCollider", size = size, trigger = true } }
    end
    return { area("Left Entry Area", -side), area("Right Entry Area", side) }
end

-- An empty object, for a seat or a target.
function parts.point(name, position, rotation, ...)
    return { name = name, position = position, rotation = rotation, ... }
end

-- The driver's places; `rig` holds the VehicleCharacterIK's fields, and names the objects that the vehicle
-- builds for them.
function parts.rig(rig)
    local component = { "VehicleCharacterIK", CharacterSeat = "Seat", ExitPoint = "Exit Point" }
    for key, value in pairs(rig) do component[key] = value end
    return component
end

-- The checks that every kind runs: a box above the roof that finds the ground when it lies on its back.
function parts.overturnCheck(height, halfExtents)
    return { CheckboxPosition = { 0, height, 0 }, CheckboxScale = halfExtents,
        CheckboxLayerMask = { layers.world }, EnableAntiOverturn = true, AntiOverturnSpeed = 1.5 }
end

-- A computer driver: it roams on its own, and refuses people.
function parts.roamer(range)
    return {
        { "VehicleAI", frontCheck = { OriginPosition = { 0, 0.6, 2.3 }, RayMaxDistance = 5,
            RayLayerMask = { layers.world, layers.vehicle } } },
        { "Zavtor.AI.VehicleAIRandomDestination", Range = range or 20, RefreshRate = 12 },
    }
end

-- Copies `options.tuning` over the component's fields: how a level or a test changes a vehicle's figures.
function parts.tuned(component, tuning)
    for key, value in pairs(tuning or {}) do component[key] = value end
    return component
end

-- Appends the entries of each list in turn to `into`, and returns it.
function parts.join(into, ...)
    for _, list in ipairs({ ... }) do
        for _, entry in ipairs(list) do into[#into + 1] = entry end
    end
    return into
end

return parts
