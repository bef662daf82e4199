-- The accessories, slot by slot. Each slot keeps to its own part of the body, so all six can be worn at once.
local anatomy = require("character.looks.anatomy")
local emblems = require("character.looks.emblems")
local palette = require("common.palette")
local sculpt = require("character.looks.sculpt")

local cutout, disc, form, paint = sculpt.cutout, sculpt.disc, sculpt.form, sculpt.paint
local pair, patch, put = sculpt.pair, sculpt.patch, sculpt.put

local function item(name, joint, color, ...)
    return { name = name, model = sculpt.worn({ joint = joint, color = color, ... }) }
end

local function ofSkin(name, shape)
    local function toned(skin)
        return sculpt.worn({ joint = "Head", mirror = true, color = skin, shape })
    end
    return { name = name, W = toned(palette.skinLight), B = toned(palette.skinDark) }
end

local wing = { 0, 0, 0.1, 0.2, 0.24, 0.34, 0.5, 0.4, 0.42, 0.27, 0.5, 0.24, 0.38, 0.13, 0.44, 0.07, 0.3, 0.01,
    0.33, -0.08, 0.19, -0.08, 0.18, -0.18, 0.06, -0.1 }
local wings = item("Angel Wings", "Chest", palette.white, {
    mirror = true, position = { 0.04, 0.1, -0.15 }, rotation = { 0, 22, 0 },
    cutout(wing, 0, nil, 0.02), { cutout(wing, 0, palette.glass, 0.07), scale = 0.6 },
})

local backpack = item("Backpack", "Chest", palette.forest,
    form({ -0.17, 0.12, 0.06, -0.185, -0.13, 0.145, 0.085, -0.195, 0.13, 0.14, 0.085, -0.195, 0.19, 0.11, 0.06, -0.18 },
        nil, 0.6),
    patch(-0.095, -0.12, 0.095, 0, -0.285, palette.olive, 0.05),
    pair(patch(0.05, -0.03, 0.075, 0.13, -0.28, palette.brown), patch(0.045, 0.03, 0.08, 0.055, -0.284, palette.gold)),
    { "Cylinder", position = { 0, 0.225, -0.21 }, size = { 0.11, 0.38, 0.11 }, rotation = { 0, 0, 90 }, color = palette.red },
    { emblems.braces, color = palette.brown, scale = { 1.25, 1.01, 1.08 } })

local lensAt = 0.14
local temples = {
    patch(-0.016, 0.153, 0.016, 0.162, lensAt),
    pair(patch(0.082, 0.152, 0.131, 0.163, lensAt), patch(0.124, 0.152, 0.132, 0.163, 0.07, nil, 0.14)),
}
local glasses = {
    name = "Glasses",
    item("Round Specs", "Head", palette.gold, temples,
        { "Torus", position = { 0.05, 0.146, lensAt }, size = { 0.078, 0.008, 0.078 }, rotation = { 90, 0, 0 },
            thickness = 0.09, sides = 12, mirror = true }),
    item("Shades", "Head", palette.ink, temples, pair(
        cutout({ 0.01, 0.175, 0.1, 0.178, 0.096, 0.135, 0.076, 0.114, 0.036, 0.114, 0.016, 0.135 }, lensAt),
        cutout({ 0.06, 0.168, 0.074, 0.168, 0.05, 0.124, 0.04, 0.128 }, lensAt + 0.001, palette.slate))),
    item("3D Glasses", "Head", palette.white, temples, pair(patch(0.008, 0.116, 0.102, 0.18, lensAt)),
        patch(0.02, 0.126, 0.09, 0.17, lensAt + 0.001, palette.red), patch(-0.09, 0.126, -0.02, 0.17, lensAt + 0.001, palette.cyan)),
    item("Neon Visor", "Head", palette.charcoal,
        form({ 0.124, 0.13, 0.07, 0.082, 0.178, 0.134, 0.072, 0.084 }, nil, 0.6),
        sculpt.glowing(form({ 0.138, 0.136, 0.055, 0.103, 0.164, 0.137, 0.055, 0.104 }, palette.pink, 0.6))),
}

local scarf = item("Scarf", "Chest", palette.red,
    form({ 0.205, 0.09, 0.1, 0.015, 0.245, 0.128, 0.118, 0.004, 0.295, 0.095, 0.092, -0.008 }),
    put(form({ -0.02, 0.04, 0.008, 0.158, 0.17, 0.036, 0.01, 0.152, 0.25, 0.03, 0.014, 0.1 }, nil, 0.9), { 0.06, 0, 0 }),
    paint(palette.white, patch(0.019, 0, 0.101, 0.02, 0.162), patch(0.02, 0.04, 0.1, 0.06, 0.161)))

local wideBelt = sculpt.wrap(anatomy.belly, -0.07, 0.005, 0.014)
local belts = {
    name = "Belt",
    item("Tool Belt", "Spine", palette.wood, wideBelt, patch(-0.03, -0.062, 0.03, -0.002, 0.128, palette.silver),
        pair(patch(0.075, -0.15, 0.165, -0.03, 0.115, palette.brown, 0.055)),
        patch(0.11, -0.21, 0.13, -0.02, 0.15, palette.red, 0.02), patch(0.08, -0.03, 0.165, 0.005, 0.15, palette.steel, 0.03),
        cutout({ -0.11, -0.1, -0.13, -0.1, -0.13, -0.03, -0.148, 0, -0.138, 0.025, -0.12, 0, -0.102, 0.025, -0.092, 0,
            -0.11, -0.03 }, 0.147, palette.silver)),
    item("Title Belt", "Spine", palette.ink, wideBelt,
        paint(palette.gold, disc(0, -0.03, 0.13, 0.15, 0.12, nil, 0.024), pair(disc(0.108, -0.032, 0.122, 0.05, 0.056, nil, 0.02))),
        { emblems.star, color = palette.red, position = { 0, -0.032, 0.141 }, scale = 0.65 }),
}

local innerEar = palette.mix(palette.pink, palette.brick, 0.5)
local ears = {
    name = "Ears",
    ofSkin("Elf Ears", {
        cutout({ 0.118, 0.088, 0.155, 0.095, 0.2, 0.14, 0.26, 0.215, 0.17, 0.18, 0.118, 0.168 }, 0, nil, 0.05),
        cutout({ 0.135, 0.112, 0.18, 0.14, 0.215, 0.185, 0.135, 0.155 }, 0.021, innerEar),
    }),
    ofSkin("Monkey Ears", {
        disc(0.172, 0.135, 0, 0.12, 0.125, nil, 0.05), disc(0.172, 0.135, 0.021, 0.072, 0.078, innerEar),
    }),
}

local respirator = item("Respirator", "Head", palette.slate,
    form({ -0.015, 0.04, 0.035, 0.1, 0.04, 0.085, 0.06, 0.108, 0.085, 0.075, 0.055, 0.108, 0.122, 0.02, 0.02, 0.13 }),
    form({ 0.062, 0.109, 0.113, 0.014, 0.08, 0.116, 0.12, 0.01 }, palette.charcoal, 0.55),
    disc(0, 0.05, 0.17, 0.046, 0.046, palette.charcoal),
    { mirror = true, position = { 0.075, 0.04, 0.14 }, rotation = { 15, 42, 0 },
        disc(0, 0, 0.01, 0.07, 0.07, palette.gold, 0.05), disc(0, 0, 0.032, 0.046, 0.046, palette.charcoal) })

return {
    { name = "Back", wings, backpack },
    glasses,
    { name = "Neck", scarf },
    belts,
    ears,
    { name = "Mask", respirator },
}
