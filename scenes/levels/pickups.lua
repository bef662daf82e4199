-- The things on the ground of a level: ammunition and first aid for anyone, and the supplies that the collection
-- mission counts. Each is a trigger on the zone layer that glows, and flashes every two seconds, so that it can be
-- seen from afar.
local layers = require("common.layers")
local palette = require("common.palette")
local shapes = require("common.shapes")

local pickups = {}

local function pickUp(name, position, component, model)
    return { name = name, layer = layers.zone, position = position,
        { "SphereCollider", radius = 0.7, trigger = true, center = { 0, 0.5, 0 } }, component,
        { "MeshRenderer", model = model }, { "Zavtor.FX.GlowBlink" } }
end

-- Rounds for whatever gun the player holds.
function pickups.ammunition(name, position, bullets)
    return pickUp(name, position, { "PickUp", displayName = "Ammunition", bullets = bullets or 36 }, {
        shapes.box({ 0, 0.2, 0 }, { 0.55, 0.4, 0.35 }, palette.olive),
        shapes.box({ 0, 0.41, 0 }, { 0.3, 0.03, 0.2 }, palette.gold, { glow = true }),
    })
end

function pickups.medkit(name, position, health)
    return pickUp(name, position, { "PickUp", displayName = "First aid", health = health or 150 }, {
        shapes.box({ 0, 0.18, 0 }, { 0.5, 0.36, 0.35 }, palette.white),
        shapes.box({ 0, 0.37, 0 }, { 0.3, 0.03, 0.08 }, palette.red, { glow = true }),
        shapes.box({ 0, 0.37, 0 }, { 0.08, 0.03, 0.3 }, palette.red, { glow = true }),
    })
end

-- A crate of supplies for the collection mission, with a beacon over it.
function pickups.supply(name, position)
    return pickUp(name, position, { "_collectItem" }, {
        shapes.box({ 0, 0.3, 0 }, { 0.6, 0.6, 0.6 }, palette.teal),
        shapes.box({ 0, 0.3, 0 }, { 0.64, 0.12, 0.64 }, palette.gold, { glow = true }),
        shapes.cylinder({ 0, 3.1, 0 }, { 0.22, 5, 0.22 }, "#9be03fa0", { glow = true, sides = 4 }),
    })
end

return pickups
