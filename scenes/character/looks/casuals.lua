-- The variants of the last two outfits: garments only, worn over either tone of skin.
local anatomy = require("character.looks.anatomy")
local emblems = require("character.looks.emblems")
local palette = require("common.palette")
local sculpt = require("character.looks.sculpt")

local paint, wrap, printed = sculpt.paint, sculpt.wrap, emblems.onChest

local function variant(name, color, ...)
    return { name = name, color = color, model = sculpt.worn({ color = color, ... }) }
end

local nightSuit = { anatomy.torso, anatomy.arms, anatomy.trousers }
local piping = { anatomy.neckline, anatomy.cuffs, anatomy.hems, anatomy.shoes }
local slipperTrim = paint(palette.white, anatomy.soles,
    { "Sphere", joint = "RightFoot", mirror = true, position = { 0, -0.005, 0.115 }, size = 0.06, sides = 6 })

local function pajama(name, color, trim, pattern)
    return variant(name, color, nightSuit, paint(trim, piping, pattern), slipperTrim)
end

local tank = anatomy.torso
local tee = { anatomy.torso, anatomy.shortSleeves }
local longTop = { anatomy.torso, wrap(anatomy.upperArms, -0.312, 0.055, 0.003), wrap(anatomy.forearms, -0.24, 0.03, 0.003) }
local shorts = anatomy.shorts
local leggings = { anatomy.pelvis, wrap(anatomy.thighs, -0.457, 0.06, 0.003), wrap(anatomy.shins, -0.3, 0.04, 0.003) }
local sportsTrim = { anatomy.neckline, anatomy.waistband, anatomy.shoes }
local socksAndSoles = paint(palette.white, anatomy.soles, wrap(anatomy.shins, -0.39, -0.31, 0.003))

local function sports(name, top, color, bottom, bottomColor, trim, pattern)
    return variant(name, color, top, paint(bottomColor, bottom), paint(trim, sportsTrim, pattern), socksAndSoles)
end

local stripes = { emblems.hoops, emblems.limbHoops }

return {
    pajamas = {
        pajama("Classic Stripes", palette.glass, palette.white, stripes),
        pajama("Moonlight", palette.navy, palette.yellow, printed(emblems.moon)),
        pajama("Sweetheart", palette.pink, palette.white, printed(emblems.heart)),
        pajama("Candy Cane", palette.white, palette.red, stripes),
        pajama("Stargazer", palette.purple, palette.gold, printed(emblems.star)),
        pajama("Bumblebee", palette.yellow, palette.charcoal, stripes),
        pajama("Teddy Bear", palette.brown, palette.sand, anatomy.front(0.17)),
    },
    sportswear = {
        sports("Gym Class", tee, palette.white, shorts, palette.navy, palette.red, false),
        sports("Sprinter", tank, palette.red, shorts, palette.night, palette.yellow, printed(emblems.bolt)),
        sports("All-Star", tank, palette.purple, shorts, palette.purple, palette.gold, printed(emblems.star)),
        sports("Cyclist", tee, palette.yellow, leggings, palette.night, palette.night, emblems.stripe),
        sports("Sailor", tee, palette.navy, shorts, palette.white, palette.white, emblems.hoops),
        sports("Yoga", tank, palette.pink, leggings, palette.slate, palette.white, printed(emblems.heart)),
        sports("Surfer", longTop, palette.cyan, shorts, palette.orange, palette.navy, emblems.yoke),
        sports("Lifeguard", tank, palette.orange, shorts, palette.red, palette.white, printed(emblems.cross)),
        sports("Rugby", longTop, palette.forest, shorts, palette.bone, palette.gold, emblems.hoops),
        sports("Night Runner", longTop, palette.night, leggings, palette.night, palette.toxic, printed(emblems.chevron)),
        sports("Tennis", tee, palette.toxic, shorts, palette.white, palette.forest, emblems.sash),
        sports("Lucky Seven", tee, palette.blue, shorts, palette.blue, palette.white, printed(emblems.seven)),
        sports("Boot Camp", tank, palette.olive, leggings, palette.khaki, palette.bark, printed(emblems.chevron)),
        sports("Skater", longTop, palette.teal, leggings, palette.purple, palette.pink, printed(emblems.diamond)),
        sports("Champion", tank, palette.gold, shorts, palette.blood, palette.blood, emblems.sash),
    },
}
