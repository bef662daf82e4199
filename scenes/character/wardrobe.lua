-- Everything the player can wear, as objects to put under a figure, each named as the wardrobe's scripts know
-- it. A figure wears the first of each list to begin with, nothing on its head and no armor; the scripts then
-- dress it from the save.
local looks = require("character.looks")

local wardrobe = {}

-- The names of the worn objects, which the menu and both level rigs share.
local names = {}
wardrobe.names = names

function names.hair(style) return "Hair0" .. style end
function names.eyes(style) return "Eyes0" .. style end
function names.helmet(number) return "Helmet0" .. number end
function names.outfit(number, tone) return string.format("Clothes%02d%s", number, tone) end
function names.pajama(variant) return string.format("Pajama%02d", variant) end
function names.underwear(variant) return string.format("Underware%02d", variant) end
function names.accessory(slot, item, tone)
    return "Accessories" .. slot .. "_" .. item .. (tone and "_" .. tone or "")
end
names.face = { W = "Face_W", B = "Face_B" }
-- Not the armor shop's pictures of the pieces, which share their names with nothing worn.
names.armor = { body = "Body armor worn", gloves = "Gloves worn", kneePads = "Knee pads worn" }

local tones = { "W", "B" }
wardrobe.tones = tones
wardrobe.outfitCount = #looks.outfits
wardrobe.pajamaOutfit, wardrobe.underwearOutfit = 12, 13

local function worn(name, isWorn, model)
    return { name = name, active = isWorn, model }
end

function wardrobe.faces()
    return { worn(names.face.W, true, looks.face.W), worn(names.face.B, false, looks.face.B) }
end

function wardrobe.hair()
    local all = {}
    for style, look in ipairs(looks.hair) do all[style] = worn(names.hair(style), style == 1, look.model) end
    return all
end

function wardrobe.eyes()
    local all = {}
    for style, look in ipairs(looks.eyes) do all[style] = worn(names.eyes(style), style == 1, look.model) end
    return all
end

function wardrobe.helmets()
    local all = {}
    for number, look in ipairs(looks.helmets) do all[number] = worn(names.helmet(number), false, look.model) end
    return all
end

function wardrobe.armor()
    return {
        worn(names.armor.body, false, looks.armor.body.model),
        worn(names.armor.gloves, false, looks.armor.gloves.model),
        worn(names.armor.kneePads, false, looks.armor.kneePads.model),
    }
end

-- Slot `slot`'s objects, from the one that stands for wearing nothing.
function wardrobe.accessories(slot)
    local all = { worn(names.accessory(slot, 0), true) }
    for item, look in ipairs(looks.accessories[slot]) do
        if look.W then
            for _, tone in ipairs(tones) do
                all[#all + 1] = worn(names.accessory(slot, item, tone), false, look[tone])
            end
        else
            all[#all + 1] = worn(names.accessory(slot, item), false, look.model)
        end
    end
    return all
end

function wardrobe.allAccessories()
    local all = {}
    for slot = 1, #looks.accessories do all[slot] = wardrobe.accessories(slot) end
    return all
end

local function variants(list, name)
    local all = {}
    for variant, look in ipairs(list) do all[variant] = worn(name(variant), variant == 1, look.model) end
    return all
end

function wardrobe.pajamas()
    return variants(looks.pajamas, names.pajama)
end

function wardrobe.underwear()
    return variants(looks.underwear, names.underwear)
end

-- Outfit `number` in both tones, the first outfit's light tone worn.
function wardrobe.outfit(number)
    local look = looks.outfits[number]
    return { worn(names.outfit(number, "W"), number == 1, look.W), worn(names.outfit(number, "B"), false, look.B) }
end

return wardrobe
