-- A walled yard to try the combat pieces on: crates, a barricade and barrels to break, dummies to hurt, a
-- cover wall, an item to pick up, and the display's hit marker, prompt and held item. The player dashes on a
-- double press of Run; playtests switch on the aim scripts that they try.
local body = require("character.body")
local destructibles = require("combat.destructibles")
local display = require("combat.display")
local icons = require("ui.icons")
local items = require("rigs.items")
local layers = require("common.layers")
local looks = require("character.looks")
local models = require("items.models")
local palette = require("common.palette")
local practice = require("combat.practice")
local props = require("levels.props")
local rig = require("rigs.player")
local shapes = require("common.shapes")
local ui = require("ui.widgets")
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

local dash = { "ZvDashSkill", duration = 0.3, DashSpeed = 12, TimeToUseDashAgain = 1,
    ForwardMovementCurve = { { 0, 1 }, { 1, 1 } }, SidesMovementCurve = { { 0, 0 }, { 1, 0 } },
    UpMovementCurve = { { 0, 0 }, { 1, 0 } } }

local camera = rig.camera()
-- aim assistance

local player = rig.player {
    position = { 0, 0, -12 },
    figure = {
        body({ animations = require("character.animations.player"), isViewpoint = true, colliders = true,
            attached = { RightGrip = {
                items.gun({ displayName = "Pistol", icon = icons.target, muzzle = "Muzzle", spread = 0 }, gunModel(models.pistol)),
                items.gun({ displayName = "Shotgun", icon = icons.sight, hold = "Rifle", pellets = 6, spread = 3, damage = 12,
                    bulletTag = "BulletShotgun", magazineSize = 6, totalBullets = 30, muzzle = "Muzzle" },
                    gunModel(models.ump)),
            } } }),
        looks.face.W, looks.outfits[1].W, looks.hair[2].model,
    },
}
player[#player + 1] = dash
player[#player + 1] = { "CoverController" }
player[#player + 1] = { "Zavtor.ActionScripts.AimOnMousePosition", Enabled = false }
player[#player + 1] = { "Zavtor.ActionScripts.AimOnRightJoystickDirection", Enabled = false }

-- A zombie that stands still and takes what it is given: it sees nobody.
local function dummy(name, position)
    return zombie { name = name, position = position, health = 1000, figure = zombies.body(zombies.walkers[1]),
        brain = { SensorLayerMask = { layers.world }, FieldOfView = { Radius = 0.1, Angle = 1 },
            destination = position } }
end

local function pickUp(name, position, fields, color)
    local component = { "PickUp", displayName = name }
    for key, value in pairs(fields) do component[key] = value end
    return { name = name, layer = layers.zone, position = position,
        { "SphereCollider", radius = 0.8, trigger = true }, component,
        { "Zavtor.FX.GlowBlink" },
        { "MeshRenderer", model = shapes.box({ 0, 0.2, 0 }, { 0.4, 0.4, 0.4 }, color) } }
end

return {
    { name = "Sky", { "Atmosphere" } },
    { name = "Ways", { "NavigationMesh", size = { yard, 10, yard } } },
    block("Ground", { 0, -0.5, 0 }, { yard, 1, yard }, palette.asphalt),
    block("North Wall", { 0, 1.5, yard / 2 }, { yard, 3, 0.5 }, palette.brick),
    block("South Wall", { 0, 1.5, -yard / 2 }, { yard, 3, 0.5 }, palette.brick),
    block("East Wall", { yard / 2, 1.5, 0 }, { 0.5, 3, yard }, palette.brick),
    block("West Wall", { -yard / 2, 1.5, 0 }, { 0.5, 3, yard }, palette.brick),
    camera,
    player,

    -- Straight ahead of the player: a crate, and behind it a barricade.
    destructibles.crate { name = "Crate", position = { 0, 0, -6 } },
    destructibles.barricade { name = "Barricade", position = { 0, 0, 2 } },

    -- To the east: a barrel between two dummies, one in the open and one behind a wall.
    destructibles.barrel { name = "Barrel", position = { 10, 0, -8 }, slowMotion = true },
    dummy("Open Dummy", { 12.5, 0, -8 }),
    block("Blast Wall", { 8.6, 1.5, -8 }, { 0.4, 3, 4 }, palette.concrete),
    dummy("Sheltered Dummy", { 7.5, 0, -8 }),

    -- To the west: a dummy for aimed shots, and a bomb carrier.
    dummy("Target Dummy", { -8, 0, -4 }),
    destructibles.bombZombie { zombie = { name = "Bomber", position = { -14, 0, 4 }, health = 100,
        brain = { SensorLayerMask = { layers.world }, FieldOfView = { Radius = 0.1, Angle = 1 },
            destination = { -14, 0, 4 } } } },

    -- In the north-west corner: a gravity sphere with loose balls, and a zone that sets bombs off.
    practice.gravitySphere { position = { -12, 1.5, 14 }, loose = 6 },
    practice.deadZone { position = { -14, 0, 9 } },

    -- By the south wall: a low wall to take cover behind, and an item beside it.
    block("Cover Wall", { -6, 0.6, -17 }, { 4, 1.2, 0.4 }, palette.concrete),
    { name = "Cover Zone", layer = layers.zone, position = { -6, 0.6, -16.2 }, scale = { 1, 1.2, 1 },
        { "BoxCollider", size = { 4, 1, 1.2 }, trigger = true }, { "CoverTrigger", wall = "Cover Wall" } },
    pickUp("Ammunition", { -3, 0, -16 }, { item = "Pistol", bullets = 24, byHand = true }, palette.gold),

    ui.canvas { name = "User_Interface",
        display.hitMarker(), display.prompts(), display.heldItem() },
}
