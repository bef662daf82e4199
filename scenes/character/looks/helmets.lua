-- The helmets. They leave the face and the ears free for whatever else is worn.
local palette = require("common.palette")
local sculpt = require("character.looks.sculpt")

local cutout, disc, form, pair, profile = sculpt.cutout, sculpt.disc, sculpt.form, sculpt.pair, sculpt.profile

local shell = form({ 0.212, 0.15, 0.16, -0.004, 0.28, 0.142, 0.15, -0.004, 0.335, 0.106, 0.114, -0.004,
    0.362, 0.045, 0.05, -0.004 }, nil, 0.25)
local band = form({ 0.21, 0.156, 0.166, -0.004, 0.248, 0.153, 0.162, -0.004 }, nil, 0.25)
local ridge = profile({ 0.158, 0.24, 0.156, 0.29, 0.118, 0.347, 0.05, 0.376, -0.058, 0.376, -0.126, 0.347,
    -0.164, 0.29, -0.166, 0.24 }, 0.036)
local tucksHair = { "Headwear", crown = "Crown" }

local function helmet(name, color, ...)
    return { name = name, model = { sculpt.worn({ joint = "Head", color = color, shell, ... }), tucksHair } }
end

local horn = form({ 0, 0.038, 0.038, 0, 0.05, 0.034, 0.04, 0.065, 0.11, 0.024, 0.027, 0.1, 0.21, 0, 0, 0.095 },
    palette.bone)

return {
    helmet("Hard Hat", palette.gold, ridge,
        form({ 0.205, 0.166, 0.2, 0.024, 0.222, 0.156, 0.18, 0.012 }),
        disc(0, 0.283, 0.16, 0.075, 0.066, palette.charcoal, 0.04),
        sculpt.glowing(disc(0, 0.283, 0.178, 0.054, 0.046, palette.white))),
    helmet("Combat Helmet", palette.olive,
        form({ 0.12, 0.158, 0.075, -0.1, 0.225, 0.152, 0.11, -0.056 }, nil, 0.4),
        form({ 0.255, 0.15, 0.159, -0.004, 0.28, 0.147, 0.155, -0.004 }, palette.charcoal, 0.25),
        pair(disc(0.046, 0.272, 0.15, 0.092, 0.066, palette.charcoal, 0.04),
            disc(0.046, 0.272, 0.167, 0.068, 0.044, palette.orange))),
    helmet("Fire Helmet", palette.red, ridge,
        sculpt.put(form({ 0, 0.19, 0.235, -0.04, 0.022, 0.15, 0.165, -0.004 }), { 0, 0.2, 0 }, { -7, 0, 0 }),
        cutout({ -0.05, 0.235, 0.05, 0.235, 0.062, 0.33, 0, 0.385, -0.062, 0.33 }, 0.165, palette.gold, 0.02),
        disc(0, 0.3, 0.172, 0.05, 0.06, palette.blood)),
    helmet("Viking Helm", palette.steel,
        sculpt.paint(palette.rust, band, ridge),
        pair(sculpt.put(horn, { 0.115, 0.265, 0 }, { 0, 90, 0 }), disc(0.04, 0.229, 0.162, 0.016, 0.016, palette.gold))),
}
