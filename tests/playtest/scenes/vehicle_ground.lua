-- A wide walled yard to try the vehicles on: the player beside a car, a motorcycle and a bicycle, a ramp,
-- a roaming car in the far half, and a medkit out on the track to collect from the seat.
local body = require("character.body")
local car = require("vehicles.car")
local bicycle = require("vehicles.bicycle")
local driveButton = require("vehicles.drive_button")
local driver = require("vehicles.driver")
local layers = require("common.layers")
local looks = require("character.looks")
local motorcycle = require("vehicles.motorcycle")
local palette = require("common.palette")
local props = require("levels.props")
local rig = require("rigs.player")
local shapes = require("common.shapes")
local touch = require("ui.touch")

local yard = 160 -- m across

-- A solid block centred on `position`, as the levels' props build it.
local function block(name, position, size, color)
    return props.block(name, { position[1], position[2] - size[2] / 2, position[3] }, size, color)
end

local function ramp(name, position, size)
    return { name = name, position = position, rotation = { -12, 0, 0 },
        { "BoxCollider", size = size },
        { "MeshRenderer", model = shapes.box({ 0, 0, 0 }, size, palette.concrete) } }
end

local player = rig.player {
    position = { 0, 0, -60 },
    figure = {
        body({ animations = require("character.animations.player"), isViewpoint = true }),
        looks.face.W, looks.outfits[1].W, looks.hair[2].model,
    },
    abilities = driver(),
}
table.insert(player, { "Footsteps" })

return {
    { name = "Sky", { "Atmosphere" } },
    block("Ground", { 0, -0.5, 0 }, { yard, 1, yard }, palette.asphalt),
    block("North Wall", { 0, 1.5, yard / 2 }, { yard, 3, 0.5 }, palette.brick),
    block("South Wall", { 0, 1.5, -yard / 2 }, { yard, 3, 0.5 }, palette.brick),
    block("East Wall", { yard / 2, 1.5, 0 }, { 0.5, 3, yard }, palette.brick),
    block("West Wall", { -yard / 2, 1.5, 0 }, { 0.5, 3, yard }, palette.brick),
    block("Middle Wall", { 0, 1.5, 10 }, { yard, 3, 0.5 }, palette.brick),
    ramp("Ramp", { 30, 0.4, -40 }, { 6, 0.6, 10 }),
    rig.camera(),
    player,
    car { name = "Car", position = { 2.4, 0, -60 } },
    motorcycle { name = "Motorcycle", position = { -3, 0, -60 } },
    bicycle { name = "Bicycle", position = { -8, 0, -60 } },
    car { name = "Roamer", position = { 0, 0, 45 }, color = palette.teal, roams = true, range = 30 },
    { name = "Medkit", layer = layers.zone, position = { 1.6, 0.6, -20 },
        { "SphereCollider", radius = 0.8, trigger = true }, { "PickUp", displayName = "Medkit", health = 50 },
        { "MeshRenderer", model = shapes.box({ 0, 0, 0 }, { 0.5, 0.5, 0.5 }, palette.red, { glow = true }) } },
    touch({}),
    driveButton(),
}
