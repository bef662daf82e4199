-- Unpainted prints and trimmings for clothes. The emblems are about 0.13 m across, round their own origin.
local anatomy = require("character.looks.anatomy")
local sculpt = require("character.looks.sculpt")

local wrap = sculpt.wrap

local function emblem(outline)
    return sculpt.cutout(outline, 0)
end

local emblems = {
    star = emblem({ 0, 0.068, 0.017, 0.022, 0.066, 0.021, 0.028, -0.009, 0.041, -0.056, 0, -0.029, -0.041, -0.056,
        -0.028, -0.009, -0.066, 0.021, -0.017, 0.022 }),
    heart = emblem({ 0, -0.06, 0.062, 0.008, 0.062, 0.04, 0.042, 0.058, 0.018, 0.058, 0, 0.036, -0.018, 0.058,
        -0.042, 0.058, -0.062, 0.04, -0.062, 0.008 }),
    bolt = emblem({ -0.03, 0.07, 0.045, -0.01, 0.008, -0.01, 0.03, -0.07, -0.045, 0.018, -0.008, 0.018 }),
    moon = emblem({ -0.02, 0.06, 0.025, 0.055, 0.055, 0.02, 0.055, -0.02, 0.025, -0.055, -0.02, -0.06, -0.055, -0.03,
        -0.015, -0.032, 0.012, -0.01, 0.012, 0.025 }),
    cross = emblem({ -0.02, 0.06, 0.02, 0.06, 0.02, 0.02, 0.06, 0.02, 0.06, -0.02, 0.02, -0.02, 0.02, -0.06,
        -0.02, -0.06, -0.02, -0.02, -0.06, -0.02, -0.06, 0.02, -0.02, 0.02 }),
    seven = emblem({ 0.045, 0.06, -0.045, 0.06, -0.045, 0.036, -0.005, -0.06, 0.025, -0.06, -0.014, 0.035, 0.045, 0.035 }),
    chevron = emblem({ 0, -0.05, 0.11, 0.02, 0.11, 0.06, 0, -0.01, -0.11, 0.06, -0.11, 0.02 }),
    diamond = emblem({ 0, -0.062, 0.062, 0.022, 0.034, 0.055, -0.034, 0.055, -0.062, 0.022 }),
}

local breast, shoulderBlades, aboutTurn = { 0, 0.11, 0.118 }, { 0, 0.11, -0.11 }, { 0, 180, 0 }

function emblems.onBack(shape)
    return { shape, joint = "Chest", position = shoulderBlades, rotation = aboutTurn }
end

-- On the back too, since that is the side that a player sees.
function emblems.onChest(shape)
    return { { shape, joint = "Chest", position = breast }, emblems.onBack(shape) }
end

emblems.hoops = {
    wrap(anatomy.belly, 0.02, 0.06, 0.002), wrap(anatomy.belly, 0.11, 0.15, 0.004),
    wrap(anatomy.chest, 0.02, 0.06, 0.002), wrap(anatomy.chest, 0.11, 0.15, 0.002),
}
emblems.limbHoops = {
    wrap(anatomy.upperArms, -0.11, -0.07, 0.002), wrap(anatomy.upperArms, -0.22, -0.18, 0.002),
    wrap(anatomy.forearms, -0.11, -0.07, 0.002), wrap(anatomy.thighs, -0.2, -0.15, 0.002),
    wrap(anatomy.thighs, -0.34, -0.29, 0.002), wrap(anatomy.shins, -0.1, -0.05, 0.002),
    wrap(anatomy.shins, -0.23, -0.18, 0.002),
}
emblems.yoke = wrap(anatomy.chest, 0.13, 0.263, 0.002)
emblems.stripe = anatomy.front(0.06)
emblems.sash = { joint = "Chest",
    sculpt.cutout({ 0.07, 0.172, 0.13, 0.172, -0.06, -0.03, -0.115, -0.03 }, 0.004, nil, 0.24) }

-- Straps over both shoulders.
emblems.braces = { joint = "Chest", mirror = true, position = { 0.085, 0, 0 },
    sculpt.profile({ 0.124, 0.06, 0.124, 0.172, 0.083, 0.238, 0.04, 0.264, -0.05, 0.264, -0.091, 0.238, -0.115, 0.172,
        -0.117, 0.06, -0.107, -0.03 }, 0.036) }

return emblems
