-- The melee weapons: they stand along y with the edge toward z, and have room below the origin for a second hand.
local palette = require("common.palette")
local shapes = require("common.shapes")

local cylinder, prism = shapes.cylinder, shapes.prism
local blades = {}

local function hilt(wrap, inlay, fitting)
    local parts = {
        cylinder({ 0, -0.05, 0 }, { 0.03, 0.22, 0.04 }, wrap),
        cylinder({ 0, -0.165, 0 }, { 0.036, 0.018, 0.046 }, fitting),
        cylinder({ 0, 0.065, 0 }, { 0.085, 0.012, 0.105 }, fitting),
        shapes.box({ 0, 0.085, 0 }, { 0.016, 0.03, 0.046 }, fitting),
    }
    local diamond, onItsPoint = { 0.033, 0.016, 0.016 }, { 45, 0, 0 }
    for i = 0, 4 do
        parts[#parts + 1] = shapes.box({ 0, -0.13 + 0.04 * i, 0 }, diamond, inlay, { rotation = onItsPoint })
    end
    return parts
end

blades.katana = {
    hilt(palette.navy, palette.bone, palette.gold),
    prism({ -0.02, 0.07, 0.004, 0.07, 0, 0.35, -0.016, 0.62, -0.04, 0.83, -0.066, 0.88, -0.04, 0.62,
        -0.024, 0.35 }, 0.011, palette.steel),
    prism({ 0.004, 0.07, 0.022, 0.07, 0.018, 0.35, 0.002, 0.62, -0.024, 0.835, -0.066, 0.88, -0.04, 0.83,
        -0.016, 0.62, 0, 0.35 }, 0.006, palette.white),
}

blades.katana2 = {
    hilt(palette.blood, palette.gold, palette.charcoal),
    prism({ -0.024, 0.07, 0.01, 0.07, 0.008, 0.4, -0.006, 0.7, -0.03, 0.91, -0.08, 0.98, -0.052, 0.72,
        -0.066, 0.67, -0.044, 0.66, -0.056, 0.6, -0.038, 0.59, -0.03, 0.4 }, 0.013, palette.charcoal),
    prism({ 0.01, 0.07, 0.026, 0.07, 0.026, 0.4, 0.014, 0.7, -0.012, 0.92, -0.08, 0.98, -0.03, 0.91,
        -0.006, 0.7, 0.008, 0.4 }, 0.007, palette.mix(palette.red, palette.orange, 0.3), { glow = true }),
    prism({ 0, -0.17, -0.03, -0.2, -0.085, -0.21, -0.06, -0.185, -0.09, -0.165, -0.03, -0.18 }, 0.008, palette.red),
}

local function nail(y, yaw)
    return { rotation = { 0, yaw, 0 }, shapes.rod({ 0, y - 0.01, -0.075 }, { 0, y + 0.01, 0.08 }, 0.009, palette.silver) }
end

blades.bat = {
    shapes.loft({ -0.17, 0.028, 0.028, 0, -0.15, 0.028, 0.028, 0, -0.14, 0.016, 0.016, 0, 0.12, 0.018, 0.018, 0,
        0.42, 0.039, 0.039, 0, 0.71, 0.043, 0.043, 0, 0.74, 0.026, 0.026, 0 }, palette.wood),
    cylinder({ 0, -0.02, 0 }, { 0.042, 0.23, 0.042 }, palette.charcoal, { sides = 8 }),
    cylinder({ 0, 0.43, 0 }, { 0.083, 0.03, 0.083 }, palette.red, { sides = 8 }),
    cylinder({ 0, 0.47, 0 }, { 0.084, 0.012, 0.084 }, palette.white, { sides = 8 }),
    nail(0.55, 20), nail(0.6, 140), nail(0.64, 80), nail(0.68, 190),
}

return blades
