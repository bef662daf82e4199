-- The hair styles. A style's bulk follows the joint "Crown", which headwear shrinks away; what lies close to
-- the skull or hangs below a helmet's rim follows "Head" and stays.
local palette = require("common.palette")
local sculpt = require("character.looks.sculpt")

local cutout, form, pair, profile, put = sculpt.cutout, sculpt.form, sculpt.pair, sculpt.profile, sculpt.put

local black, chestnut = palette.charcoal, palette.mix(palette.brown, palette.bark, 0.35)

local cap = {
    form({ 0.055, 0.075, 0.03, -0.07, 0.1, 0.118, 0.05, -0.078, 0.165, 0.127, 0.06, -0.073, 0.175, 0.128, 0.098, -0.035,
        0.228, 0.128, 0.11, -0.023, 0.238, 0.126, 0.132, 0, 0.285, 0.104, 0.11, 0, 0.308, 0.052, 0.058, 0 }, nil, 0.55),
    pair(put(profile({ 0.028, 0.18, 0.062, 0.18, 0.052, 0.12, 0.034, 0.126 }, 0.012), { 0.12, 0, 0 })),
}
local mop = form({ 0.19, 0.134, 0.1, -0.042, 0.24, 0.142, 0.146, -0.004, 0.3, 0.126, 0.13, -0.004,
    0.338, 0.066, 0.075, -0.004 }, nil, 0.35)
local partedFringe = pair(cutout({ 0, 0.275, 0.004, 0.25, 0.06, 0.222, 0.11, 0.17, 0.122, 0.24, 0.08, 0.28 }, 0.12, nil, 0.05))
local bangs = cutout({ -0.108, 0.27, -0.112, 0.2, -0.04, 0.212, -0.03, 0.235, -0.02, 0.212, 0.112, 0.2, 0.108, 0.27 },
    0.122, nil, 0.046)

local spike = { "Loft", rings = { 0, 0.042, 0.042, 0, 0.12, 0.045, 0.045, 0, 0.235, 0, 0, 0 }, sides = 5 }
local tuft = { "Loft", rings = { 0, 0.05, 0.04, 0, 0.135, 0.052, 0.04, 0, 0.2, 0, 0, 0.02 }, sides = 5 }
local rope = { "Loft", rings = { -0.25, 0.012, 0.012, 0.03, -0.22, 0.02, 0.02, 0.03, -0.06, 0.022, 0.022, 0.012,
    0.02, 0.02, 0.02, -0.015 }, sides = 5 }
local middleOfSkull = { 0, 0.18, 0 }

-- Copies of a shape that point away from the middle of the skull: a pitch and a yaw for each.
local function radiating(shape, ...)
    local angles, group = { ... }, { position = middleOfSkull }
    for i = 1, #angles, 2 do
        group[#group + 1] = { shape, rotation = { angles[i], angles[i + 1], 0 } }
    end
    return group
end

local function ball(x, y, z, size, color)
    return { "Sphere", position = { x, y, z }, size = size, color = color }
end

-- Hair that hangs behind the ears, down to `y`.
local function curtain(y, flare)
    return form({ y, flare - 0.02, 0.045, -0.105, y + 0.04, flare, 0.066, -0.092, 0.16, 0.138, 0.064, -0.084,
        0.21, 0.13, 0.06, -0.078 }, nil, 0.5)
end

local function locks()
    local group, hanging = {}, { rope, position = { 0, 0.2, 0.125 } }
    for i, yaw in ipairs({ 112, 130, 150, 170 }) do
        group[i] = { hanging, rotation = { 0, yaw, 0 } }
    end
    return pair(group)
end

local function plait()
    local rings = { -0.3, 0, 0, -0.15, -0.25, 0.03, 0.024, -0.15 }
    for i = 0, 9 do
        local size = (i % 2 == 0 and 0.014 or 0.03) + i * 0.0016
        for _, number in ipairs({ -0.21 + i * 0.04, size, size, -0.152 + i * i * 0.0003 }) do
            rings[#rings + 1] = number
        end
    end
    return form(rings)
end

local function style(name, color, crown, hanging, capColor)
    local close = capColor and sculpt.paint(capColor, cap) or cap
    local model = { joint = "Head", color = color, close, hanging or false, crown }
    if crown then
        crown.joint = "Crown"
    end
    return { name = name, model = sculpt.worn(model) }
end

return {
    style("Tousled", chestnut, {
        mop, radiating(tuft, 38, 20, 42, -35, 14, 60, 22, -110, 40, 160, 48, 95),
        cutout({ -0.115, 0.28, -0.118, 0.2, -0.08, 0.232, -0.055, 0.208, -0.02, 0.238, 0.02, 0.212, 0.05, 0.24,
            0.09, 0.215, 0.118, 0.2, 0.112, 0.28 }, 0.122, nil, 0.05),
    }),
    style("Buzz Cut", palette.mix(black, palette.bark, 0.5)),
    style("Mohawk", palette.red, {
        profile({ 0.12, 0.24, 0.2, 0.33, 0.115, 0.32, 0.13, 0.44, 0.05, 0.37, 0.02, 0.48, -0.035, 0.38, -0.11, 0.46,
            -0.11, 0.35, -0.22, 0.37, -0.165, 0.28, -0.26, 0.24, -0.165, 0.2, -0.21, 0.12, -0.11, 0.13 }, 0.05),
    }, nil, palette.asphalt),
    style("Ponytail", palette.gold, {
        mop, partedFringe, ball(0, 0.305, -0.135, 0.07, palette.red),
        form({ -0.02, 0, 0, -0.19, 0.08, 0.036, 0.03, -0.225, 0.22, 0.056, 0.048, -0.235, 0.33, 0.046, 0.055, -0.2,
            0.37, 0.02, 0.025, -0.175 }),
    }),
    style("Afro", palette.darker(palette.bark, 0.3), {
        { "Sphere", position = { 0, 0.295, -0.04 }, size = { 0.43, 0.33, 0.4 }, sides = 12 },
        ball(0, 0.17, -0.1, { 0.33, 0.24, 0.22 }),
    }),
    style("Bob", palette.mix(black, palette.navy, 0.5), {
        mop, bangs, pair(put(form({ 0.03, 0.012, 0.05, 0.035, 0.07, 0.026, 0.075, 0.015, 0.25, 0.018, 0.085, 0.01 }),
            { 0.128, 0, 0 })),
    }, curtain(0.03, 0.148)),
    style("Spikes", palette.yellow, {
        radiating(spike, 0, 0, 42, 0, 45, 180, 85, 180), pair(radiating(spike, 42, 60, 44, 122, 76, 100, 82, 142)),
    }),
    style("Top Knot", black, {
        ball(0, 0.385, -0.04, 0.115), form({ 0.3, 0.036, 0.036, -0.035, 0.345, 0.032, 0.032, -0.04 }, palette.red),
        { "Box", position = { 0, 0.385, -0.04 }, size = { 0.25, 0.012, 0.012 }, rotation = { 0, 0, 14 }, color = palette.gold },
    }),
    style("Pigtails", palette.pink, {
        mop, bangs,
        pair(ball(0.145, 0.27, -0.04, 0.06, palette.white),
            put(form({ -0.27, 0, 0, 0, -0.17, 0.04, 0.04, 0, -0.05, 0.052, 0.052, 0, 0.03, 0.026, 0.026, 0 }),
                { 0.185, 0.275, -0.045 }, { 0, 0, 12 })),
    }),
    style("Long Waves", palette.rust, { mop, partedFringe }, {
        curtain(-0.02, 0.155),
        form({ -0.3, 0.04, 0.01, -0.14, -0.2, 0.13, 0.026, -0.14, -0.1, 0.12, 0.034, -0.125, 0.02, 0.145, 0.05, -0.11 }),
        pair(put(form({ -0.17, 0, 0, 0.128, -0.09, 0.032, 0.018, 0.105, -0.02, 0.024, 0.026, 0.05, 0.08, 0.02, 0.026, 0.05,
            0.21, 0.014, 0.035, 0.055 }), { 0.122, 0, 0 })),
    }),
    style("Pompadour", palette.night, {
        put(form({ -0.13, 0.06, 0.02, 0.02, -0.04, 0.105, 0.045, -0.01, 0.1, 0.108, 0.064, -0.03, 0.18, 0.09, 0.062, -0.05,
            0.215, 0.05, 0.035, -0.055 }), { 0, 0.28, 0 }, { 90, 0, 0 }),
    }),
    style("Dreadlocks", palette.bark, {
        mop, form({ 0.215, 0.143, 0.146, -0.002, 0.255, 0.146, 0.15, -0.004 }, palette.green, 0.4),
        form({ 0.228, 0.147, 0.15, -0.002, 0.242, 0.148, 0.152, -0.004 }, palette.yellow, 0.4),
        pair({ rope, position = { 0.128, 0.21, 0.045 }, rotation = { 0, 70, 0 } }),
    }, locks()),
    style("Side Sweep", palette.purple, {
        put(form({ 0.24, 0.11, 0.14, 0, 0.31, 0.118, 0.135, 0, 0.355, 0.06, 0.09, 0 }), { 0.0, 0.008, 0 }, { 0, 0, -7 }),
        cutout({ -0.08, 0.3, -0.07, 0.245, 0, 0.215, 0.06, 0.17, 0.115, 0.07, 0.152, 0.17, 0.15, 0.27, 0.08, 0.32 },
            0.118, nil, 0.06),
        put(form({ 0.08, 0.006, 0.04, 0.05, 0.17, 0.022, 0.1, 0.01, 0.28, 0.024, 0.11, 0 }), { 0.135, 0, 0 }),
    }, nil, palette.darker(palette.purple, 0.6)),
    style("Space Buns", palette.teal, { mop, partedFringe, pair(ball(0.12, 0.345, -0.02, 0.135)) }),
    style("Flat Top", palette.sand, {
        form({ 0.23, 0.124, 0.13, 0, 0.39, 0.134, 0.142, 0.004, 0.4, 0.12, 0.128, 0.004 }, nil, 0.65),
    }, nil, palette.khaki),
    style("Silver Braid", palette.silver, { mop, partedFringe },
        { plait(), ball(0, -0.215, -0.152, 0.042, palette.blue) }),
}
