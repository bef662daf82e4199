-- The three pieces of armor, each roomy enough to go over any outfit.
local anatomy = require("character.looks.anatomy")
local palette = require("common.palette")
local sculpt = require("character.looks.sculpt")

local cutout, on, paint, pair, patch, wrap = sculpt.cutout, sculpt.on, sculpt.paint, sculpt.pair, sculpt.patch, sculpt.wrap

local function piece(name, ...)
    return { name = name, model = sculpt.worn({ color = palette.charcoal, ... }) }
end

local plate = { -0.06, 0.03, 0.06, 0.03, 0.11, 0.07, 0.11, 0.165, -0.11, 0.165, -0.11, 0.07 }
local pouch = { pair(patch(0.04, 0.03, 0.105, 0.125, 0.13, nil, 0.04)), patch(-0.032, 0.03, 0.032, 0.125, 0.13, nil, 0.04) }
local kneecap = { -0.03, -0.1, 0.03, -0.1, 0.052, -0.05, 0.052, 0.025, 0.03, 0.055, -0.03, 0.055, -0.052, 0.025, -0.052, -0.05 }

return {
    body = piece("Body Armor",
        wrap(anatomy.chest, -0.045, 0.24, 0.016), wrap(anatomy.belly, 0.015, 0.19, 0.018),
        paint(palette.slate, on("Chest", cutout(plate, 0.005, nil, 0.29)), wrap(anatomy.upperArms, -0.07, 0.06, 0.018)),
        on("Chest", patch(-0.07, 0.118, 0.07, 0.14, 0.005, palette.gold, 0.296)),
        { pouch, joint = "Spine", color = palette.khaki }),
    gloves = piece("Gloves",
        wrap(anatomy.fists, -0.122, 0.008, 0.006), wrap(anatomy.thumbs, -0.079, -0.008, 0.012),
        wrap(anatomy.forearms, -0.255, -0.14, 0.013), wrap(anatomy.forearms, -0.18, -0.158, 0.017, palette.gold),
        { "Box", joint = "RightHand", mirror = true, position = { 0.042, -0.065, 0 }, size = { 0.018, 0.055, 0.075 },
            color = palette.steel }),
    kneePads = piece("Knee Pads",
        wrap(anatomy.shins, -0.085, 0.015, 0.013),
        { joint = "RightLowerLeg", mirror = true, cutout(kneecap, 0.065, palette.slate, 0.05),
            patch(-0.03, -0.03, 0.03, -0.008, 0.088, palette.gold) }),
}
