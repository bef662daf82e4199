-- The outfits: each is the whole body below the head, in either tone of skin.
local anatomy = require("character.looks.anatomy")
local emblems = require("character.looks.emblems")
local palette = require("common.palette")
local sculpt = require("character.looks.sculpt")

local cutout, form, on, paint = sculpt.cutout, sculpt.form, sculpt.on, sculpt.paint
local pair, patch, wrap = sculpt.pair, sculpt.patch, sculpt.wrap
local torso, arms, trousers, shoes, soles = anatomy.torso, anatomy.arms, anatomy.trousers, anatomy.shoes, anatomy.soles

-- How much skin shows, in both tones.
local function bare(...)
    return { W = paint(palette.skinLight, anatomy.neck, ...), B = paint(palette.skinDark, anatomy.neck, ...) }
end
local bareHands = bare(anatomy.hands)
local bareArms = bare(anatomy.hands, arms)
local bareLimbs = bare(anatomy.hands, arms, anatomy.legs)

local function outfit(name, skin, ...)
    local cloth = { ... }
    return { name = name, W = sculpt.worn({ skin.W, cloth }), B = sculpt.worn({ skin.B, cloth }) }
end

local chestFront = 0.121
local pockets = on("Chest", pair(patch(0.048, 0.07, 0.108, 0.135, chestFront)))
local cargoPockets = { joint = "RightUpperLeg", mirror = true,
    { "Box", position = { 0.076, -0.23, 0 }, size = { 0.03, 0.11, 0.085 } } }
local epaulettes = { joint = "Chest", mirror = true,
    { "Box", position = { 0.15, 0.238, 0 }, size = { 0.11, 0.014, 0.06 }, rotation = { 0, 0, -12 } } }
local lapels = on("Chest", pair(cutout({ 0.012, 0.02, 0.09, 0.15, 0.07, 0.165, 0.078, 0.19, 0.04, 0.2 }, chestFront)))
local tie = on("Chest", cutout({ 0, -0.01, 0.022, 0.02, 0.009, 0.175, 0.018, 0.205, -0.018, 0.205, -0.009, 0.175,
    -0.022, 0.02 }, 0.116, nil, 0.024))
local buckle = on("Spine", patch(-0.026, -0.05, 0.026, -0.006, 0.115))
local hood = on("Chest", form({ 0.12, 0.05, 0.02, -0.115, 0.2, 0.115, 0.06, -0.088, 0.275, 0.115, 0.085, -0.045,
    0.3, 0.085, 0.06, -0.055 }))
local coatTails = wrap(anatomy.thighs, -0.3, 0.06, 0.012)
local armbands = wrap(anatomy.upperArms, -0.15, -0.11, 0.004)
local chestBand = wrap(anatomy.chest, 0.07, 0.11, 0.003)
local legBands = wrap(anatomy.shins, -0.19, -0.15, 0.004)
local rolledSleeves = { wrap(anatomy.upperArms, -0.3, 0.054, 0.004), wrap(anatomy.forearms, -0.08, 0.02, 0.009) }
local shirtFront, zip = anatomy.front(0.085), anatomy.front(0.012, nil, 0.005)
local boots = { shoes, anatomy.bootLegs }
local belt = { paint(palette.night, anatomy.waistband), paint(palette.silver, buckle) }
local blackSoles, whiteSoles = paint(palette.ink, soles), paint(palette.white, soles)

local function badge(emblem, color)
    return { emblem, color = color, joint = "Chest", position = { -0.08, 0.145, 0.126 }, scale = 0.42 }
end

return {
    outfit("Survivor", bareArms,
        paint(palette.orange, torso, rolledSleeves), paint(palette.rust, hood, pockets),
        paint(palette.bone, shirtFront, soles), paint(palette.denim, trousers),
        paint(palette.brown, boots, anatomy.waistband), paint(palette.gold, buckle)),
    outfit("Soldier", bareArms,
        paint(palette.olive, torso, rolledSleeves, trousers),
        paint(palette.khaki, pockets, cargoPockets, epaulettes, anatomy.collar),
        paint(palette.forest, armbands, legBands, wrap(anatomy.thighs, -0.14, -0.08, 0.002), zip),
        paint(palette.bark, boots), belt, blackSoles),
    outfit("Police Officer", bareArms,
        paint(palette.blue, torso, anatomy.shortSleeves, anatomy.collar),
        paint(palette.navy, trousers, tie, epaulettes, pockets), badge(emblems.star, palette.gold),
        paint(palette.night, shoes), belt, blackSoles),
    outfit("Firefighter", bareHands,
        paint(palette.red, torso, arms, trousers, anatomy.collar),
        paint(palette.yellow, chestBand, armbands, legBands, anatomy.cuffs, anatomy.waistband),
        paint(palette.charcoal, boots, zip, cargoPockets), paint(palette.yellow, soles)),
    outfit("Doctor", bareHands,
        paint(palette.white, torso, arms, anatomy.pelvis, coatTails, anatomy.collar, shoes),
        paint(palette.teal, shirtFront, anatomy.legs, soles), paint(palette.silver, lapels, anatomy.cuffs),
        badge(emblems.cross, palette.red), paint(palette.red, armbands)),
    outfit("Secret Agent", bareHands,
        paint(palette.charcoal, torso, arms, trousers), paint(palette.night, lapels, shoes),
        paint(palette.white, anatomy.collar, anatomy.cuffs,
            on("Chest", sculpt.profile({ 0.05, 0.06, 0.123, 0.06, 0.123, 0.171, 0.081, 0.234, 0.05, 0.264 }, 0.09))),
        paint(palette.red, tie), blackSoles),
    outfit("Striker", bareLimbs,
        paint(palette.green, torso, anatomy.shortSleeves, anatomy.socks),
        paint(palette.white, anatomy.shorts, anatomy.neckline, legBands, emblems.onChest(emblems.seven)),
        paint(palette.yellow, shoes), blackSoles),
    outfit("Farmer", bareArms,
        paint(palette.red, anatomy.chest, rolledSleeves, anatomy.collar), paint(palette.blood, armbands),
        paint(palette.mix(palette.denim, palette.blue, 0.5), trousers, wrap(anatomy.belly, -0.045, 0.2, 0.004),
            wrap(anatomy.chest, -0.04, 0.02, 0.004), on("Chest", patch(-0.085, 0, 0.085, 0.13, 0.116, nil, 0.02)),
            emblems.braces),
        on("Chest", pair(sculpt.disc(0.065, 0.115, 0.126, 0.024, 0.024, palette.gold))),
        paint(palette.forest, shoes, wrap(anatomy.shins, -0.39, -0.13, 0.01)), blackSoles),
    outfit("Ninja", bareHands,
        paint(palette.night, torso, arms, trousers, anatomy.collar, shoes),
        paint(palette.purple, emblems.sash, wrap(anatomy.belly, -0.05, 0.04, 0.006),
            on("Hips", cutout({ 0.05, 0.05, 0.09, 0.05, 0.13, -0.13, 0.09, -0.1, 0.06, -0.16 }, 0.112))),
        paint(palette.slate, anatomy.socks, wrap(anatomy.forearms, -0.25, -0.08, 0.004)), blackSoles),
    outfit("Biker", bareArms,
        paint(palette.bark, torso, anatomy.collar), paint(palette.brown, lapels, epaulettes),
        paint(palette.ink, shirtFront, boots, anatomy.cuffs), paint(palette.slate, trousers, soles),
        paint(palette.teal, wrap(anatomy.upperArms, -0.12, -0.1, 0.001), wrap(anatomy.upperArms, -0.17, -0.135, 0.001)),
        paint(palette.orange, emblems.onBack(emblems.bolt)), badge(emblems.bolt, palette.orange), belt),
    outfit("Astronaut", bareHands,
        paint(palette.white, torso, trousers, wrap(anatomy.upperArms, -0.3, 0.055, 0.002), anatomy.forearms),
        paint(palette.orange, armbands, legBands, anatomy.cuffs, anatomy.waistband, soles),
        paint(palette.steel, boots, cargoPockets,
            on("Chest", form({ 0.215, 0.125, 0.105, 0, 0.265, 0.115, 0.105, 0 }), patch(-0.07, 0.04, 0.07, 0.15, chestFront))),
        { joint = "Chest", glow = true, patch(-0.055, 0.1, 0.055, 0.135, 0.123, palette.cyan),
            patch(-0.055, 0.058, -0.015, 0.083, 0.123, palette.red), patch(0.015, 0.058, 0.055, 0.083, 0.123, palette.toxic) }),
    -- These two are dressed by their variants.
    outfit("Pajamas", bareHands),
    outfit("Sportswear", bareLimbs),
}
