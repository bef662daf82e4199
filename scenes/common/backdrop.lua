-- The street behind the title: dusk, fog, a wrecked car, streetlights, and the dead coming up the road.
local palette = require("common.palette")
local shapes = require("common.shapes")
local zombies = require("character.zombies")

local box, cylinder = shapes.box, shapes.cylinder

local dusk = { "Atmosphere", sunPitch = 9, sunYaw = 160, sunColor = "#c0703a", skyLight = "#56618c",
    groundLight = "#2a2226", zenith = "#0c1022", horizon = "#6b4a55", fogStart = 8, fogEnd = 55, shadowRange = 30 }

local function streetlight(x, z, lit)
    return {
        cylinder({ x, 2.5, z }, { 0.16, 5, 0.16 }, palette.charcoal, { sides = 6 }),
        box({ x - 0.5 * math.abs(x) / x, 4.95, z }, { 1.1, 0.12, 0.25 }, palette.charcoal),
        lit and box({ x - 0.9 * math.abs(x) / x, 4.86, z }, { 0.35, 0.06, 0.2 }, palette.yellow, { glow = true })
            or false,
    }
end

local function wreck(x, z, yaw)
    return shapes.placed({
        box({ 0, 0.55, 0 }, { 1.8, 0.7, 4.2 }, palette.rust),
        box({ 0, 1.15, -0.3 }, { 1.6, 0.55, 2.1 }, palette.blood),
        box({ 0, 1.15, 0.77 }, { 1.5, 0.45, 0.05 }, palette.ink),
        cylinder({ 0.9, 0.35, 1.3 }, { 0.7, 0.25, 0.7 }, palette.ink, { rotation = shapes.alongX, sides = 8 }),
        cylinder({ -0.9, 0.35, -1.3 }, { 0.7, 0.25, 0.7 }, palette.ink, { rotation = shapes.alongX, sides = 8 }),
    }, { x, 0, z }, yaw)
end

local street = { "MeshRenderer", model = {
    box({ 0, -0.1, 30 }, { 120, 0.2, 120 }, palette.forest),
    box({ 0, 0.01, 30 }, { 8, 0.02, 120 }, palette.asphalt),
    box({ -5, 0.08, 30 }, { 2, 0.16, 120 }, palette.slate),
    box({ 5, 0.08, 30 }, { 2, 0.16, 120 }, palette.slate),
    box({ -11, 3, 34 }, { 6, 6, 10 }, palette.brick),
    box({ 12, 4, 40 }, { 7, 8, 12 }, palette.concrete),
    box({ -12, 5, 52 }, { 8, 10, 12 }, palette.charcoal),
    streetlight(-4.6, 10, true), streetlight(4.6, 22, false), streetlight(-4.6, 34, true),
    wreck(2.6, 13, 28),
} }

-- Where each of the dead stands, from the nearest: across the road, a step toward the camera, and its turn.
local places = {
    { -1.2, 8, 170 }, { 1.6, 10.5, 195 }, { -3.2, 12.5, 160 }, { 0.3, 14, 180 }, { 3.6, 17, 200 },
    { -1.8, 19, 175 }, { 1.2, 23, 185 },
}

local kinds = { zombies.walkers[1], zombies.walkers[3], zombies.runners[1], zombies.brutes[1], zombies.walkers[2],
    zombies.walkers[4], zombies.walkers[5] }

local horde = {}
for index, place in ipairs(places) do
    horde[index] = { name = "Zombie " .. index, position = { place[1], 0, place[2] }, rotation = { 0, place[3], 0 },
        zombies.body(kinds[index]) }
end

return function()
    return {
        { name = "Dusk", dusk },
        { name = "Eye", position = { 0, 1.5, 0 }, rotation = { -4, 0, 0 }, { "Camera", fieldOfView = 50 } },
        { name = "Street", street },
        horde,
    }
end
