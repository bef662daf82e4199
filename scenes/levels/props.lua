-- The solid pieces of a level: its ground, the walls that close it, cover and landmarks. Each solid has a box
-- collider on the world layer, which the navigation mesh, the camera's sweep and the bullets all meet.
local layers = require("common.layers")
local palette = require("common.palette")
local shapes = require("common.shapes")

local box, cylinder = shapes.box, shapes.cylinder

local props = {}

local function solid(name, position, yaw, size, model, center)
    return { name = name, position = position, rotation = yaw and { 0, yaw, 0 },
        { "BoxCollider", size = size, center = center or { 0, size[2] / 2, 0 } },
        { "MeshRenderer", model = model } }
end

-- A plain block standing on the ground at `position`.
function props.block(name, position, size, color, yaw)
    return solid(name, position, yaw, size, box({ 0, size[2] / 2, 0 }, size, color))
end

-- The floor, `size` across, its top at 0, with `marks` (models) painted on it.
function props.ground(size, color, marks)
    return { name = "Ground", position = { 0, -0.5, 0 },
        { "BoxCollider", size = { size[1], 1, size[2] } },
        { "MeshRenderer", model = { box({ 0, 0, 0 }, { size[1], 1, size[2] }, color),
            shapes.placed(marks or false, { 0, 0.5, 0 }) } } }
end

-- Walls that nobody sees or passes, just inside the edge of a `size` area. Their mesh only helps to lay a
-- level out: it is hidden in play.
function props.edges(size, height)
    local w, d, h = size[1], size[2], height or 8
    local function edge(name, position, extent)
        return { name = name, position = position,
            { "BoxCollider", size = extent, center = { 0, h / 2, 0 } },
            { "MeshRenderer", model = box({ 0, h / 2, 0 }, extent, "#ff00ff60") },
            { "DisableOnGame" } }
    end
    return { name = "Edges",
        edge("North edge", { 0, 0, d / 2 }, { w, h, 1 }), edge("South edge", { 0, 0, -d / 2 }, { w, h, 1 }),
        edge("East edge", { w / 2, 0, 0 }, { 1, h, d }), edge("West edge", { -w / 2, 0, 0 }, { 1, h, d }) }
end

-- A building: a block with rows of windows on its faces, some lit, a roof ledge and an optional sign.
--   name, position, size, color, yaw, lit (share of windows lit, 0..1), sign (text), signColor
function props.building(o)
    local w, h, d = o.size[1], o.size[2], o.size[3]
    local model = { box({ 0, h / 2, 0 }, o.size, o.color), box({ 0, h + 0.15, 0 }, { w + 0.3, 0.3, d + 0.3 },
        palette.charcoal) }
    local floors, across = math.floor(h / 3.2), math.floor(w / 2.4)
    local seed = #o.name
    for floor = 1, floors do
        for column = 1, across do
            seed = (seed * 37 + 11) % 101
            local lit = seed / 101 < (o.lit or 0.3)
            local x = -w / 2 + (column - 0.5) * w / across
            table.insert(model, box({ x, floor * 3.2 - 1.3, -d / 2 - 0.03 }, { 1.1, 1.4, 0.06 },
                lit and palette.yellow or palette.night, lit and { glow = true } or nil))
        end
    end
    if o.sign then
        table.insert(model, box({ 0, 3.4, -d / 2 - 0.12 }, { math.min(w - 1, #o.sign * 0.7 + 1), 1, 0.2 },
            palette.ink))
        table.insert(model, shapes.text(o.sign, { 0, 3.4, -d / 2 - 0.23 }, 0.6, o.signColor or palette.red,
            { glow = true }))
    end
    return solid(o.name, o.position, o.yaw, o.size, model)
end

-- A wrecked car to hide behind.
function props.car(name, position, yaw, color)
    return solid(name, position, yaw, { 1.9, 1.4, 4.3 }, {
        box({ 0, 0.55, 0 }, { 1.8, 0.7, 4.2 }, color),
        box({ 0, 1.15, -0.3 }, { 1.6, 0.55, 2.1 }, palette.mix(color, palette.ink, 0.35)),
        box({ 0, 1.15, 0.77 }, { 1.5, 0.45, 0.05 }, palette.ink),
        box({ 0.6, 0.6, -2.12 }, { 0.35, 0.18, 0.05 }, palette.yellow, { glow = true }),
        cylinder({ 0.9, 0.35, 1.3 }, { 0.7, 0.25, 0.7 }, palette.ink, { rotation = shapes.alongX, sides = 8 }),
        cylinder({ -0.9, 0.35, -1.3 }, { 0.7, 0.25, 0.7 }, palette.ink, { rotation = shapes.alongX, sides = 8 }),
        cylinder({ 0.9, 0.35, -1.3 }, { 0.7, 0.25, 0.7 }, palette.ink, { rotation = shapes.alongX, sides = 8 }),
    })
end

-- A shipping container, open to nobody: long cover in the yard.
function props.container(name, position, yaw, color)
    local model = { box({ 0, 1.3, 0 }, { 2.4, 2.6, 6 }, color) }
    for rib = -2, 2 do
        table.insert(model, box({ 1.22, 1.3, rib * 1.2 }, { 0.06, 2.5, 0.12 }, palette.mix(color, palette.ink, 0.3)))
        table.insert(model, box({ -1.22, 1.3, rib * 1.2 }, { 0.06, 2.5, 0.12 }, palette.mix(color, palette.ink, 0.3)))
    end
    return solid(name, position, yaw, { 2.4, 2.6, 6 }, model)
end

-- Crates stacked two high and one, waist-high cover with a step.
function props.crates(name, position, yaw)
    return solid(name, position, yaw, { 2.4, 1.2, 1.2 }, {
        box({ -0.6, 0.6, 0 }, { 1.15, 1.15, 1.15 }, palette.wood),
        box({ 0.6, 0.6, 0 }, { 1.15, 1.15, 1.15 }, palette.mix(palette.wood, palette.bark, 0.4)),
        box({ -0.6, 1.45, 0 }, { 0.5, 0.5, 0.5 }, palette.khaki),
    }, { 0, 0.6, 0 })
end

-- A low concrete barrier.
function props.barrier(name, position, yaw, length)
    local size = { length or 3, 1, 0.5 }
    return solid(name, position, yaw, size, {
        box({ 0, 0.5, 0 }, size, palette.concrete, { taper = { 1, 0.5 } }),
        box({ 0, 0.75, -0.2 }, { size[1] * 0.98, 0.12, 0.04 }, palette.orange),
    })
end

-- A roadblock to crouch behind: its back, the side toward -z before `yaw` turns it, is a cover zone where
-- Interact takes cover against it. The player needs a "CoverController".
function props.coverBarrier(name, position, yaw, length)
    local built = props.barrier(name, position, yaw, length)
    built[#built + 1] = { name = name .. " cover", layer = layers.zone, position = { 0, 0.5, -0.85 },
        { "BoxCollider", size = { length or 3, 1, 1.2 }, trigger = true }, { "CoverTrigger", wall = ".." } }
    return built
end

-- A lamp post; lit ones glow.
function props.lamp(position, lit, height)
    local h = height or 5
    return { name = "Lamp", position = position,
        { "CapsuleCollider", radius = 0.12, height = h, center = { 0, h / 2, 0 } },
        { "MeshRenderer", model = {
            cylinder({ 0, h / 2, 0 }, { 0.16, h, 0.16 }, palette.charcoal, { sides = 6 }),
            box({ 0, h, 0.45 }, { 0.3, 0.12, 1.0 }, palette.charcoal),
            lit and box({ 0, h - 0.08, 0.8 }, { 0.25, 0.05, 0.35 }, palette.yellow, { glow = true }) or false,
        } } }
end

-- A floodlight tower, a landmark seen from anywhere in an open level.
function props.floodlight(name, position, yaw)
    return solid(name, position, yaw, { 0.8, 14, 0.8 }, {
        cylinder({ 0, 7, 0 }, { 0.5, 14, 0.5 }, palette.steel, { sides = 6, taper = 0.5 }),
        box({ 0, 14.2, 0 }, { 3.4, 1.6, 0.4 }, palette.charcoal),
        box({ 0, 14.2, -0.22 }, { 3, 1.2, 0.06 }, palette.white, { glow = true }),
    })
end

-- A pane that the dead and the bullets cannot pass but the eye can; `_MskObject` draws it after the rest.
function props.glass(name, position, size, yaw)
    return solid(name, position, yaw, size, box({ 0, size[2] / 2, 0 }, size, "#9fd0e860"))
end

return props
