-- The unpainted parts of the body, each in the space of its joint. Clothes are these, painted and swollen.
local sculpt = require("character.looks.sculpt")

local wrap = sculpt.wrap

local function trunk(joint, rings)
    return { "Loft", rings = rings, joint = joint, squareness = 0.45 }
end

local function limbs(joint, rings)
    return { "Loft", rings = rings, joint = joint, mirror = true }
end

local anatomy = {
    pelvis = trunk("Hips", { -0.135, 0.05, 0.06, 0, -0.07, 0.158, 0.104, -0.003, 0.02, 0.158, 0.104, -0.003,
        0.1, 0.135, 0.092, 0 }),
    belly = trunk("Spine", { -0.045, 0.162, 0.11, 0, 0.07, 0.143, 0.102, 0, 0.17, 0.15, 0.104, 0,
        0.22, 0.13, 0.085, 0 }),
    -- Flat from 0.06 to 0.17 at z = 0.12, for badges and pockets.
    chest = trunk("Chest", { -0.04, 0.146, 0.103, 0, 0.06, 0.172, 0.116, 0.004, 0.17, 0.184, 0.115, 0.005,
        0.232, 0.165, 0.082, -0.004, 0.262, 0.07, 0.056, -0.006 }),
    neck = { "Loft", rings = { -0.02, 0.054, 0.054, -0.005, 0.12, 0.048, 0.05, -0.005 }, joint = "Neck" },
    upperArms = limbs("RightUpperArm", { -0.31, 0.034, 0.036, 0, -0.28, 0.046, 0.048, 0, -0.16, 0.055, 0.058, 0,
        -0.03, 0.062, 0.066, 0, 0.025, 0.052, 0.058, 0, 0.052, 0.024, 0.03, 0 }),
    forearms = limbs("RightLowerArm", { -0.255, 0.031, 0.035, 0, -0.07, 0.048, 0.051, 0, 0, 0.044, 0.046, 0,
        0.03, 0.03, 0.03, 0 }),
    fists = limbs("RightHand", { -0.118, 0.024, 0.036, 0, -0.095, 0.037, 0.048, 0, -0.035, 0.035, 0.047, 0,
        0.008, 0.027, 0.031, 0 }),
    thighs = limbs("RightUpperLeg", { -0.455, 0.044, 0.046, 0, -0.42, 0.061, 0.065, 0, -0.2, 0.079, 0.088, 0.004,
        -0.03, 0.082, 0.096, 0, 0.06, 0.048, 0.066, 0 }),
    shins = limbs("RightLowerLeg", { -0.39, 0.041, 0.044, 0, -0.13, 0.061, 0.068, -0.008, 0, 0.058, 0.062, 0,
        0.04, 0.04, 0.04, 0 }),
    shoes = limbs("RightFoot", { -0.058, 0.057, 0.128, 0.052, -0.024, 0.053, 0.118, 0.048, 0.008, 0.048, 0.072, 0.01,
        0.045, 0.047, 0.052, -0.002 }),
    soles = limbs("RightFoot", { -0.08, 0.061, 0.134, 0.053, -0.055, 0.061, 0.134, 0.053 }),
}
anatomy.fists.squareness, anatomy.shoes.squareness, anatomy.soles.squareness = 0.4, 0.3, 0.3

anatomy.thumbs = { "Loft", rings = { -0.075, 0.011, 0.012, 0.052, -0.04, 0.018, 0.02, 0.048, -0.008, 0.014, 0.016, 0.02 },
    sides = 4, position = { -0.012, 0, 0 }, joint = "RightHand", mirror = true }
anatomy.hands = { anatomy.fists, anatomy.thumbs }
anatomy.torso = { anatomy.belly, anatomy.chest }
anatomy.arms = { anatomy.upperArms, anatomy.forearms }
anatomy.legs = { anatomy.thighs, anatomy.shins }

-- Pieces of clothing that many outfits share.
anatomy.trousers = { anatomy.pelvis, anatomy.legs }
anatomy.shorts = { anatomy.pelvis, wrap(anatomy.thighs, -0.32, 0.06, 0.007) }
anatomy.shortSleeves = wrap(anatomy.upperArms, -0.15, 0.056, 0.006)
anatomy.cuffs = wrap(anatomy.forearms, -0.245, -0.2, 0.006)
anatomy.hems = wrap(anatomy.shins, -0.36, -0.31, 0.008)
anatomy.bootLegs = wrap(anatomy.shins, -0.39, -0.22, 0.008)
anatomy.socks = wrap(anatomy.shins, -0.39, -0.09, 0.003)
anatomy.waistband = wrap(anatomy.belly, -0.05, -0.005, 0.005)
anatomy.collar = { "Loft", rings = { 0.235, 0.088, 0.078, -0.004, 0.285, 0.07, 0.066, -0.01 }, joint = "Chest" }
anatomy.neckline = { "Loft", rings = { 0.24, 0.08, 0.072, 0, 0.268, 0.066, 0.062, -0.005 }, joint = "Chest" }

-- A strip down the middle of the front that follows the body's curve: an open jacket's shirt, or a zip.
function anatomy.front(width, color, proud)
    local out = proud or 0.003
    return { color = color,
        sculpt.on("Chest", sculpt.profile({ 0.05, -0.04, 0.103 + out, -0.04, 0.12 + out, 0.06, 0.12 + out, 0.171,
            0.078 + out, 0.234, 0.05, 0.264 }, width)),
        sculpt.on("Spine", sculpt.profile({ 0.05, -0.046, 0.11 + out, -0.046, 0.102 + out, 0.07, 0.104 + out, 0.17,
            0.05, 0.17 }, width)),
    }
end

return anatomy
