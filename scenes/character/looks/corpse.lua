-- The unpainted parts of a zombie. They come in crowds, so they have half the triangles of the living.
local palette = require("common.palette")
local sculpt = require("character.looks.sculpt")

local cutout, on, pair, wrap = sculpt.cutout, sculpt.on, sculpt.pair, sculpt.wrap
local corpse = {}

local function limbs(joint, rings, girth)
    for i = 1, #rings, 4 do
        rings[i + 1], rings[i + 2] = rings[i + 1] * girth, rings[i + 2] * girth
    end
    return { "Loft", rings = rings, joint = joint, mirror = true, sides = 5 }
end

local function trunk(joint, rings)
    return { "Loft", rings = rings, joint = joint, squareness = 0.45 }
end

-- `bulk` is 1 for a gaunt body and about 1.7 for a brute's.
function corpse.build(bulk)
    local wide, legGirth = 1 + (bulk - 1) * 0.4, 1 + (bulk - 1) * 0.35
    local body = {
        pelvis = trunk("Hips", { -0.12, 0.14 * wide, 0.09 * wide, 0, 0.08, 0.145 * wide, 0.1 * wide, 0 }),
        belly = trunk("Spine", { -0.03, 0.135 * wide, 0.095 * wide, 0, 0.21, 0.135 * wide, 0.095 * wide, 0 }),
        chest = trunk("Chest", { -0.03, 0.15 * wide, 0.112 * wide, 0, 0.18, 0.185 * wide, 0.125 * wide, -0.013 * wide,
            0.26 * wide, 0.1 * wide, 0.06 * wide, -0.04 * wide }),
        neck = { "Loft", rings = { -0.04, 0.05 * bulk, 0.05 * bulk, 0, 0.12, 0.045, 0.045, 0 }, joint = "Neck", sides = 4 },
        upperArms = limbs("RightUpperArm", { -0.3, 0.044, 0.044, 0, -0.02, 0.064, 0.066, 0, 0.045, 0.035, 0.04, 0 }, bulk),
        forearms = limbs("RightLowerArm", { -0.26, 0.034, 0.034, 0, 0.02, 0.052, 0.052, 0 }, bulk),
        thighs = limbs("RightUpperLeg", { -0.45, 0.062, 0.066, 0, 0.04, 0.09, 0.1, 0 }, legGirth),
        shins = limbs("RightLowerLeg", { -0.41, 0.04, 0.044, 0, 0.02, 0.06, 0.062, 0 }, legGirth),
        feet = { joint = "RightFoot", mirror = true,
            sculpt.profile({ -0.06, -0.08, 0.18, -0.08, 0.17, -0.03, -0.05, 0.03 }, 0.1 * legGirth) },
        claws = { joint = "RightHand", mirror = true, scale = bulk, sculpt.profile({ -0.03, 0, 0.03, 0, 0.085, -0.1,
            0.04, -0.075, 0.04, -0.19, 0, -0.1, -0.035, -0.18, -0.05, -0.07 }, 0.036) },
        front = 0.112 * wide,
    }
    body.sleeves = wrap(body.upperArms, -0.17, -0.02, 0.008)
    body.shoulders = wrap(body.upperArms, -0.02, 0.05, 0.008)
    body.trouserLeg = wrap(body.shins, -0.27, 0.02, 0.01)
    body.trouserLeg.mirror = nil
    body.gore = wrap(body.forearms, -0.262, -0.13, 0.003)
    body.gore.mirror = nil
    -- The shirt's hem hangs in shreds, front and back.
    body.shreds = on("Chest", cutout({ -0.125 * wide, 0, -0.12 * wide, -0.17, -0.06, -0.06, -0.02, -0.13, 0.04, -0.04,
        0.12 * wide, -0.2, 0.125 * wide, 0 }, 0, nil, 2 * body.front))
    return body
end

-- A wound in the chest, with the ribs showing.
function corpse.wound(body)
    local z = body.front - 0.002
    return on("Chest",
        cutout({ -0.11, 0.06, -0.05, -0.02, 0.01, 0.04, 0, 0.15, -0.08, 0.17 }, z, palette.blood),
        cutout({ -0.09, 0.125, -0.01, 0.135, -0.01, 0.115 }, z + 0.004, palette.bone),
        cutout({ -0.095, 0.08, -0.005, 0.092, -0.005, 0.07 }, z + 0.004, palette.bone))
end

local skull = sculpt.form({ 0.06, 0.098, 0.105, 0.018, 0.14, 0.12, 0.125, 0, 0.24, 0.122, 0.128, 0,
    0.305, 0.07, 0.08, 0 }, nil, 0.55)
local jaw = { "Box", position = { 0.006, -0.018, 0.055 }, size = { 0.125, 0.04, 0.13 }, rotation = { 20, 0, 7 } }
local maw = { "Box", position = { 0, 0.025, 0.045 }, size = { 0.13, 0.1, 0.125 }, color = palette.darker(palette.blood, 0.55) }
local teeth = cutout({ -0.06, 0.066, -0.045, 0.03, -0.025, 0.058, -0.008, 0.036, 0.008, 0.06, 0.04, 0.026, 0.06, 0.066 },
    0.116, palette.bone)
local sockets = pair(cutout({ 0.012, 0.128, 0.06, 0.112, 0.09, 0.14, 0.088, 0.205, 0.012, 0.172 }, 0.122, palette.night))
local nostrils = cutout({ -0.016, 0.088, 0.016, 0.088, 0, 0.122 }, 0.121, palette.night)
local eyeballs = { glow = true, sculpt.patch(0.034, 0.135, 0.072, 0.17, 0.125), sculpt.patch(-0.064, 0.14, -0.038, 0.164, 0.125) }

function corpse.head(eyeColor)
    return on("Head", skull, jaw, maw, teeth, sockets, nostrils, sculpt.paint(eyeColor, eyeballs))
end

return corpse
