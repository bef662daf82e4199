-- The zombies' looks and ways of moving, by kind. `zombies.body(variant)` builds one.
local animations = require("character.animations.zombie")
local body = require("character.body")
local corpse = require("character.looks.corpse")
local palette = require("common.palette")
local sculpt = require("character.looks.sculpt")
local shapes = require("common.shapes")

local cutout, form, on, paint = sculpt.cutout, sculpt.form, sculpt.on, sculpt.paint

local gaunt, hulk = corpse.build(1), corpse.build(1.7)
local green = palette.skinZombie
local sallow, ashen = palette.mix(green, palette.yellow, 0.3), palette.mix(green, palette.glass, 0.55)
local bruised = palette.mix(palette.mix(green, palette.purple, 0.55), palette.silver, 0.2)

local reaching, dragging = animations("reaching", "fallBack"), animations("dragging", "fallForward")
local prowling, hulking = animations("prowling", "fallBack"), animations("hulking", "fallForward")

local function variant(name, moves, scale, look)
    local build = look.build or gaunt
    local model = {
        paint(look.skin, corpse.head(look.eyes or palette.yellow), build.neck, build.belly, build.upperArms,
            build.forearms, build.claws, build.shins, not look.shirt and build.chest),
        look.shirt and paint(look.shirt, build.chest, build.shreds, build.sleeves, build.shoulders) or false,
        paint(look.trousers, build.pelvis, build.thighs, build.trouserLeg),
        paint(look.shoes or look.skin, build.feet),
        paint(palette.blood, build.gore),
        corpse.wound(build),
        look.extra,
    }
    return { name = name, animations = moves, scale = scale, model = sculpt.worn(model) }
end

local function hair(color, length)
    return { joint = "Head", color = color,
        form({ length, 0.125, 0.05, -0.085, 0.25, 0.132, 0.138, -0.002, 0.32, 0.075, 0.085, 0 }, nil, 0.5) }
end

local function hat(color, peak)
    return { joint = "Head", color = color, rotation = { -6, 0, 9 },
        form({ 0.225, 0.15, peak, peak - 0.13, 0.245, 0.14, 0.14, 0.02, 0.32, 0.115, 0.12, 0.02, 0.35, 0.05, 0.05, 0.02 }) }
end

local brain = on("Head", shapes.dome({ 0.035, 0.295, 0.02 }, { 0.15, 0.08, 0.18 }, palette.pink,
    { sides = 6, rotation = { 0, 0, -22 } }))
local tie = on("Chest", cutout({ 0.06, -0.08, 0.085, -0.03, 0.035, 0.19, 0, 0.19 }, 0.116, palette.red))
local safetyStripe = sculpt.wrap(gaunt.chest, 0, 0.04, 0.004, palette.silver)
local spines = { joint = "Chest", mirror = true, color = palette.bone,
    shapes.cone({ 0.2, 0.33, -0.06 }, { 0.08, 0.2, 0.08 }, nil, { sides = 4, rotation = { -15, 0, -28 } }),
    shapes.cone({ 0.08, 0.25, -0.2 }, { 0.08, 0.2, 0.08 }, nil, { sides = 4, rotation = { -60, 0, -15 } }) }

local zombies = {
    walkers = {
        variant("Drifter", reaching, 1,
            { skin = green, shirt = palette.teal, trousers = palette.brown, extra = brain }),
        variant("Clerk", dragging, 1, { skin = ashen, shirt = palette.bone, trousers = palette.charcoal,
            shoes = palette.ink, extra = { tie, hair(palette.bark, 0.14) } }),
        variant("Road Worker", reaching, 1.04, { skin = sallow, shirt = palette.orange, trousers = palette.denim,
            shoes = palette.bark, extra = { safetyStripe, hat(palette.gold, 0.19) } }),
        variant("Neighbour", dragging, 0.95,
            { skin = green, shirt = palette.purple, trousers = palette.slate, extra = hair(palette.rust, -0.04) }),
        variant("Patrolman", reaching, 1.02, { skin = ashen, shirt = palette.blue, trousers = palette.navy,
            shoes = palette.ink, extra = hat(palette.navy, 0.18) }),
    },
    runners = {
        variant("Jogger", prowling, 0.96, { skin = ashen, eyes = palette.red, shirt = palette.red,
            trousers = palette.night, shoes = palette.white, extra = hair(palette.night, 0.1) }),
        variant("Feral", prowling, 0.94, { skin = sallow, eyes = palette.red, trousers = palette.bark, extra = brain }),
    },
    brutes = {
        variant("Brute", hulking, 1.25,
            { build = hulk, skin = bruised, eyes = palette.orange, trousers = palette.denim, extra = spines }),
    },
    bombers = {
        variant("Bomber", reaching, 1, { skin = green, eyes = palette.orange, shirt = palette.yellow,
            trousers = palette.yellow, shoes = palette.ink, extra = hair(palette.yellow, 0.02) }),
    },
}

local function stick(x)
    return shapes.cylinder({ x, 0.02, 0.17 }, { 0.07, 0.28, 0.07 }, palette.red, { sides = 5 })
end

-- Sticks of dynamite and a timer, for an object on "Chest".
zombies.bomb = { "MeshRenderer", model = {
    stick(-0.105), stick(-0.035), stick(0.035), stick(0.105),
    shapes.box({ 0, 0.02, 0.04 }, { 0.37, 0.05, 0.345 }, palette.ink),
    shapes.box({ 0, 0.02, 0.215 }, { 0.13, 0.09, 0.03 }, palette.charcoal),
    shapes.box({ 0, 0.02, 0.225 }, { 0.095, 0.05, 0.02 }, palette.toxic, { glow = true }),
} }

-- The entries for a zombie's own object. `attached` holds further entries by joint.
function zombies.body(kind, attached)
    return {
        body({ animations = kind.animations, scale = kind.scale, colliders = true, attached = attached }),
        kind.model,
    }
end

return zombies
