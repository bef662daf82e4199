-- A small walled yard to try the shooter on: the player with a pistol, a rifle, grenades and a katana, a patrol
-- and a few hunters, cover to go round, and ammunition, health and a sword on the ground.
local body = require("character.body")
local items = require("rigs.items")
local layers = require("common.layers")
local looks = require("character.looks")
local models = require("items.models")
local palette = require("common.palette")
local props = require("levels.props")
local rig = require("rigs.player")
local shapes = require("common.shapes")
local zombie = require("rigs.zombie")
local zombies = require("character.zombies")

local yard = 40 -- m across

-- A solid block centred on `position`, as the levels' props build it.
local function block(name, position, size, color)
    return props.block(name, { position[1], position[2] - size[2] / 2, position[3] }, size, color)
end

local function gunModel(model)
    return { model.model, { name = "Muzzle", position = model.muzzle } }
end

local player = rig.player {
    position = { 0, 0, -12 },
    figure = {
        body({ animations = require("character.animations.player"), isViewpoint = true, colliders = true,
            attached = { RightGrip = {
                items.gun({ displayName = "Pistol", muzzle = "Muzzle" }, gunModel(models.pistol)),
                items.gun({ displayName = "Ump", hold = "Rifle", automatic = true, shotsPerSecond = 10,
                    magazineSize = 30, totalBullets = 120, damage = 18, muzzle = "Muzzle" }, gunModel(models.ump)),
                items.grenade({}, models.grenade.model, items.thrownGrenade(models.grenade.model)),
                items.blade({}, models.katana.model),
            } } }),
        looks.face.W, looks.outfits[1].W, looks.hair[2].model,
    },
}

local sensor = { layers.player, layers.world }

local function hunter(name, position, kind)
    return zombie { name = name, position = position, figure = zombies.body(kind),
        brain = { SensorLayerMask = sensor, AttackAtDistance = 1.8, destination = { 0, 0, -12 },
            FieldOfView = { Radius = 60, Angle = 360 } } }
end

local function pickUp(name, position, fields, color)
    local component = { "PickUp", displayName = name }
    for key, value in pairs(fields) do component[key] = value end
    return { name = name, layer = layers.zone, position = position,
        { "SphereCollider", radius = 0.6, trigger = true }, component,
        { "MeshRenderer", model = shapes.box({ 0, 0.2, 0 }, { 0.4, 0.4, 0.4 }, color, { glow = true }) } }
end

return {
    { name = "Sky", { "Atmosphere" } },
    { name = "Ways", { "NavigationMesh", size = { yard, 10, yard } } },
    block("Ground", { 0, -0.5, 0 }, { yard, 1, yard }, palette.asphalt),
    block("North Wall", { 0, 1.5, yard / 2 }, { yard, 3, 0.5 }, palette.brick),
    block("South Wall", { 0, 1.5, -yard / 2 }, { yard, 3, 0.5 }, palette.brick),
    block("East Wall", { yard / 2, 1.5, 0 }, { 0.5, 3, yard }, palette.brick),
    block("West Wall", { -yard / 2, 1.5, 0 }, { 0.5, 3, yard }, palette.brick),
    block("Barrier", { -3, 1, -4 }, { 12, 2, 0.3 }, palette.concrete),
    block("Crate", { 7, 0.75, 2 }, { 1.5, 1.5, 1.5 }, palette.wood),
    block("Thin Fence", { 10, 1, -8 }, { 0.05, 2, 6 }, palette.steel),
    rig.camera(),
    player,
    { name = "Round", position = { 8, 0, 10 },
        { "WaypointPath", points = { { -6, 0, 0 }, { 6, 0, 0 }, { 6, 0, 6 } } } },
    zombie { name = "Patroller", position = { 2, 0, 10 }, figure = zombies.body(zombies.walkers[2]),
        brain = { SensorLayerMask = sensor, AttackAtDistance = 1.8, waypointPath = "Round",
            destination = { 2, 0, 10 }, FieldOfView = { Radius = 25, Angle = 120 },
            DistanceToFinishOnePoint = 0.8, RecalculatePathRefreshRate = 0.5 } },
    hunter("Hunter 1", { -10, 0, 14 }, zombies.walkers[1]),
    hunter("Hunter 2", { 12, 0, 16 }, zombies.runners[1]),
    hunter("Hunter 3", { -14, 0, 4 }, zombies.brutes[1]),
    pickUp("Ammunition", { -6, 0, -10 }, { item = "Pistol", bullets = 36 }, palette.gold),
    pickUp("Medkit", { 6, 0, -10 }, { health = 100 }, palette.red),
    pickUp("Katana", { 0, 0, -8 }, { item = "Katana", unlocks = true, byHand = true }, palette.silver),
}
