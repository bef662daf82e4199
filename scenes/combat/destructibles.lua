-- Things that break: crates, tough barricades, barrels that blow up, and a zombie that carries a bomb. Each
-- builder takes one table of options:
--   name, position, rotation   of the object
--   size                       { x, y, z } in metres, for crates and barricades
--   fields                     more fields for its destructible component
local effects = require("common.effects")
local layers = require("common.layers")
local palette = require("common.palette")
local shapes = require("common.shapes")
local zombie = require("rigs.zombie")

local destructibles = {}

local pieceSeconds = 6 -- how long the broken pieces lie about
local pieceMass = 2    -- kg

local function withFields(component, fields)
    for key, value in pairs(fields or {}) do component[key] = value end
    return component
end

-- A grid of loose pieces that fill the size of what broke, each thrown a little outward.
local function pieces(size, color, across)
    local list = {}
    local step = { size[1] / across, size[2] / across, size[3] / across }
    for i = 0, across - 1 do
        for j = 0, across - 1 do
            for k = 0, across - 1 do
                local at = { (i + 0.5) * step[1] - size[1] / 2, (j + 0.5) * step[2] - size[2] / 2,
                    (k + 0.5) * step[3] - size[3] / 2 }
                local piece = { step[1] * 0.9, step[2] * 0.9, step[3] * 0.9 }
                list[#list + 1] = { name = "Piece", position = at, layer = layers.debris,
                    { "RigidBody", mass = pieceMass },
                    { "BoxCollider", size = piece },
                    { "MeshRenderer", model = shapes.box({ 0, 0, 0 }, piece, color) } }
            end
        end
    end
    return list
end

local function dust()
    return { name = "Dust", { "ParticleEmitter", effect = effects.dust } }
end

local function broken(size, color, across, extra)
    return { name = "Broken", tag = "Broken", dust(), extra or false, table.unpack(pieces(size, color, across)) }
end

local crateMass = 20 -- kg: light enough to be shoved aside, so that what rams it keeps its speed

local function solid(options, class, size, color, template, extra)
    local component = withFields({ class, FracturedObject = template, TimeToDestroy = pieceSeconds,
        PositionOffset = { 0, size[2] / 2, 0 } }, options.fields)
    return { name = options.name, position = options.position, rotation = options.rotation,
        { "BoxCollider", center = { 0, size[2] / 2, 0 }, size = size },
        { "MeshRenderer", model = shapes.box({ 0, size[2] / 2, 0 }, size, color) },
        component, extra or false }
end

-- A small push that sends the pieces of a crate or barricade tumbling; it hurts nobody.
local function scatter()
    return { name = "Scatter", { "Zavtor.PhysicsScripts.ExplosionBom", ExplodeOnAwake = true, ExplosionForce = 8,
        ExplosionUpForce = 0.5, ExplosionRadious = 2 } }
end

-- A wooden crate: any bullet breaks it, and so does anything that runs into it fast.
function destructibles.crate(options)
    local size = options.size or { 1.2, 1.2, 1.2 }
    return solid(options, "Zavtor.DestructibleSystem.DestructibleObject", size, palette.wood,
        broken(size, palette.wood, 2, scatter()), { "RigidBody", mass = crateMass })
end

-- A steel barricade: only shotgun pellets and heavy rounds break it.
function destructibles.barricade(options)
    local size = options.size or { 3, 1.4, 0.3 }
    return solid(options, "Zavtor.DestructibleSystem.DestructibleObject1", size, palette.steel,
        broken(size, palette.steel, 3, scatter()))
end

-- The blast in a barrel's broken copy: there it goes off once, and it hurts characters on `targets`.
local function blast(fields)
    return withFields({ "Zavtor.PhysicsScripts.ExplosionBom", ExplodeOnAwake = true, DamageCharacters = true,
        CharacterLayer = { layers.player, layers.character }, ExplosionForce = 12, ExplosionUpForce = 1,
        ExplosionRadious = 5, Damage = 100 }, fields)
end

local function fireball()
    return { name = "Fireball", { "ParticleEmitter", effect = effects.explosion } }
end

-- A red barrel. A bullet sets it off; its blast hurts by distance, pushes things and sets off bombs.
--   blast    more fields for its "ExplosionBom"
--   slowMotion  true for a moment of slow motion as it goes
function destructibles.barrel(options)
    local size = { 0.6, 0.9, 0.6 }
    local template = broken(size, palette.red, 2, fireball())
    template[#template + 1] = blast(options.blast)
    local fields = withFields({ DoSlowmotionWhenDestroy = options.slowMotion or false }, options.fields)
    return {
        name = options.name or "Barrel", position = options.position, rotation = options.rotation,
        { "CylinderCollider", center = { 0, size[2] / 2, 0 }, radius = size[1] / 2, height = size[2] },
        { "MeshRenderer", model = shapes.cylinder({ 0, size[2] / 2, 0 }, size, palette.red) },
        withFields({ "Zavtor.DestructibleSystem.DestructibleObject", FracturedObject = template,
            TimeToDestroy = pieceSeconds, PositionOffset = { 0, size[2] / 2, 0 } }, fields),
    }
end

-- A zombie with a bomb on its back. The bomb is a child with its own collider on the characters' layer, so
-- that a barrel's blast finds it; a "DeadZone" sets it off as well. Its own blast kills its bearer, whose
-- death then counts as any other.
--   zombie   the options of rigs.zombie
function destructibles.bombZombie(options)
    local made = zombie(options.zombie or options)
    local size = { 0.4, 0.5, 0.3 }
    made[#made + 1] = {
        name = "Bomb", position = { 0, 1.3, -0.3 }, layer = layers.character,
        { "BoxCollider", size = size },
        { "MeshRenderer", model = shapes.box({ 0, 0, 0 }, size, palette.red) },
        withFields({ "Zavtor.DestructibleSystem.DestructibleBodyBom", Object_Show = "Bomb Light",
            FracturedObject = { name = "Bomb Blast", fireball(), blast({ Damage = 150 }) },
            TimeToDestroy = 3 }, options.fields),
        { name = "Bomb Light", active = false,
            { "MeshRenderer", model = shapes.sphere({ 0, 0.3, 0 }, { 0.12, 0.12, 0.12 }, palette.orange,
                { glow = true }) } },
    }
    return made
end

return destructibles
