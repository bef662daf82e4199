-- The head without eyes or hair, and the eyes with their brows. The face is flat at z = 0.125.
local palette = require("common.palette")
local sculpt = require("character.looks.sculpt")

local cutout, disc, form, put = sculpt.cutout, sculpt.disc, sculpt.form, sculpt.put
local face = {}

face.skull = form({ -0.018, 0.04, 0.04, 0.072, 0.025, 0.086, 0.09, 0.032, 0.09, 0.114, 0.118, 0.007,
    0.13, 0.12, 0.125, 0, 0.225, 0.12, 0.125, 0, 0.275, 0.096, 0.102, 0, 0.296, 0.05, 0.055, 0 }, nil, 0.55)
face.ears = sculpt.pair(put(form({ -0.034, 0.007, 0.01, 0.006, -0.01, 0.014, 0.02, 0, 0.022, 0.015, 0.024, -0.004,
    0.036, 0.008, 0.014, -0.006 }), { 0.127, 0.13, 0 }, { 0, -25, -10 }))

local nose = { "Loft", rings = { 0.082, 0.013, 0.008, 0.126, 0.093, 0.019, 0.022, 0.127, 0.145, 0.008, 0.003, 0.124 },
    sides = 6 }
local smile = { -0.036, 0.062, -0.018, 0.055, 0.018, 0.055, 0.038, 0.065, 0.022, 0.045, 0, 0.04, -0.02, 0.045 }
local teeth = cutout({ -0.024, 0.057, -0.017, 0.055, 0.017, 0.055, 0.026, 0.058, 0.018, 0.049, -0.017, 0.049 },
    0.1205, palette.white)

function face.head(skin)
    return {
        joint = "Head", color = skin, face.skull, face.ears, teeth,
        sculpt.paint(palette.mix(skin, palette.brick, 0.16), nose),
        cutout(smile, 0.1195, palette.darker(palette.mix(skin, palette.blood, 0.65), 0.35)),
    }
end

-- The layers of an eye, from the skin outward.
local white, iris, pupil, lid = 0.121, 0.122, 0.123, 0.1245
local hairline = palette.darker(palette.bark, 0.45)
local glints = { glow = true, color = palette.white,
    disc(0.054, 0.153, 0.124, 0.008, 0.008), disc(-0.04, 0.153, 0.124, 0.008, 0.008) }

local function ball(color, width, height, pupilWidth)
    return {
        disc(0.047, 0.146, iris, width, height, color),
        disc(0.047, 0.146, pupil, pupilWidth or width / 2, height * 0.6, palette.ink),
    }
end

local function eyes(name, outline, eyeball, lash, brow, extra)
    local right = sculpt.pair(cutout(outline, white, palette.white), eyeball, cutout(lash, lid, hairline),
        cutout(brow, lid, hairline), extra)
    return { name = name, model = sculpt.worn(sculpt.on("Head", right, glints)) }
end

local almond = { 0.022, 0.14, 0.032, 0.127, 0.064, 0.127, 0.077, 0.143, 0.07, 0.165, 0.03, 0.165 }
local almondLash = { 0.021, 0.146, 0.031, 0.163, 0.068, 0.163, 0.079, 0.143, 0.074, 0.17, 0.028, 0.17 }
local evenBrow = { 0.02, 0.184, 0.06, 0.19, 0.082, 0.183, 0.062, 0.203, 0.02, 0.198 }
local archedBrow = { 0.024, 0.194, 0.052, 0.205, 0.08, 0.193, 0.054, 0.214, 0.024, 0.202 }
local round = { 0.02, 0.134, 0.034, 0.117, 0.064, 0.117, 0.078, 0.134, 0.078, 0.162, 0.064, 0.179, 0.034, 0.179,
    0.02, 0.162 }

face.eyes = {
    eyes("Hazel", almond, ball(palette.brown, 0.029, 0.036), almondLash, evenBrow),
    eyes("Baby Blues", round, ball(palette.blue, 0.04, 0.048),
        { 0.018, 0.16, 0.034, 0.177, 0.064, 0.177, 0.08, 0.16, 0.066, 0.183, 0.032, 0.183 }, archedBrow),
    eyes("Fierce", { 0.022, 0.134, 0.066, 0.13, 0.078, 0.146, 0.078, 0.166, 0.022, 0.15 },
        ball(palette.green, 0.027, 0.028), { 0.018, 0.146, 0.082, 0.164, 0.082, 0.172, 0.018, 0.161 },
        { 0.012, 0.162, 0.084, 0.19, 0.08, 0.207, 0.014, 0.182 }),
    eyes("Sleepless", almond, ball(palette.slate, 0.026, 0.032),
        { 0.02, 0.151, 0.08, 0.146, 0.074, 0.166, 0.028, 0.169 },
        { 0.018, 0.196, 0.08, 0.176, 0.08, 0.186, 0.02, 0.208 },
        cutout({ 0.024, 0.126, 0.04, 0.11, 0.064, 0.11, 0.078, 0.128, 0.05, 0.121 }, 0.12, palette.purple)),
    eyes("Wildcat", { 0.02, 0.134, 0.044, 0.124, 0.068, 0.132, 0.08, 0.164, 0.04, 0.164 },
        ball(palette.gold, 0.038, 0.038, 0.008),
        { 0.016, 0.13, 0.04, 0.161, 0.076, 0.16, 0.072, 0.138, 0.092, 0.182, 0.036, 0.17 },
        { 0.022, 0.182, 0.066, 0.203, 0.084, 0.198, 0.066, 0.211, 0.022, 0.19 }),
    eyes("Starlet", round, ball(palette.mix(palette.purple, palette.pink, 0.35), 0.042, 0.052),
        { 0.018, 0.158, 0.036, 0.173, 0.064, 0.173, 0.078, 0.152, 0.094, 0.168, 0.08, 0.168, 0.088, 0.186,
            0.07, 0.179, 0.07, 0.194, 0.058, 0.183, 0.032, 0.183 },
        archedBrow, disc(0.066, 0.101, 0.12, 0.034, 0.016, palette.pink)),
    eyes("Cyborg", almond,
        { disc(0.049, 0.146, iris, 0.056, 0.042, palette.ink),
            sculpt.glowing(disc(0.048, 0.146, pupil, 0.03, 0.03, palette.cyan)) },
        almondLash, { 0.018, 0.18, 0.082, 0.186, 0.082, 0.198, 0.018, 0.192 },
        sculpt.glowing(cutout({ 0.056, 0.124, 0.056, 0.106, 0.07, 0.094, 0.074, 0.098, 0.061, 0.109, 0.061, 0.124 },
            white, palette.cyan))),
}

return face
