-- The player's character in a level: two rigs, each a whole figure that dresses itself from the save when the
-- level starts. Rig 1 wears outfits 1 to 11, rig 2 the pajamas and the sportswear with their variants, and
-- `Character_Choice` shows the rig of the stored outfit. A level starts with rig 1 shown, in the free outfit,
-- with nothing on its head.
--   colliders, isViewpoint   those of character.body, for both figures
--   attached                 character.body's, or a function that gives a fresh one for each rig
--   rig                      when given, each rig is a whole player: a function of the rig's name and the
--                            entries of its figure that gives the rig's object; without it a rig is only the figure
local animations = require("character.animations.player")
local body = require("character.body")
local looks = require("character.looks")
local wardrobe = require("character.wardrobe")

local names = wardrobe.names

local function same(fields, list)
    for _, name in ipairs(list) do fields[name] = name end
    return fields
end

local function objectNames(objects)
    local list = {}
    for i, object in ipairs(objects) do list[i] = object.name end
    return list
end

local function outfits(from, to)
    local list = {}
    for number = from, to do
        for _, object in ipairs(wardrobe.outfit(number)) do list[#list + 1] = object end
    end
    return list
end

-- What every rig wears besides its outfits, and the scripts that dress it from the save.
local function dressing()
    local hair, eyes, helmets, armor = wardrobe.hair(), wardrobe.eyes(), wardrobe.helmets(), wardrobe.armor()
    local entries = {
        wardrobe.faces(), hair, eyes, helmets, armor,
        same({ "Hair_Choice_InGame" }, objectNames(hair)),
        same({ "Eyes_Choice_Player" }, objectNames(eyes)),
        same({ "Helmet_Choice_InGame" }, objectNames(helmets)),
        { "Armor_Choice_InGame", Armor_Model = names.armor.body, Glove_Model = names.armor.gloves,
            KeePads_Model = names.armor.kneePads },
    }
    for slot = 1, #looks.accessories do
        local objects = wardrobe.accessories(slot)
        entries[#entries + 1] = objects
        entries[#entries + 1] = same({ "Accessories" .. slot .. "_Choice_InGame" }, objectNames(objects))
    end
    return entries
end

local function figure(options)
    local attached = options.attached
    if type(attached) == "function" then attached = attached() end
    return body({ animations = animations, colliders = options.colliders, isViewpoint = options.isViewpoint,
        attached = attached })
end

local function rigObject(options, name, entries)
    if options.rig then return options.rig(name, entries) end
    entries.name = name
    return entries
end

local function firstRig(options)
    local models = outfits(1, 11)
    return rigObject(options, "player_01", {
        figure(options), dressing(), models,
        same({ "Clothes_Choice_InGame_1" }, { names.face.W, names.face.B, table.unpack(objectNames(models)) }),
    })
end

local function secondRig(options)
    local pajama, underwear = wardrobe.outfit(wardrobe.pajamaOutfit), wardrobe.outfit(wardrobe.underwearOutfit)
    local pajamas, sportswear = wardrobe.pajamas(), wardrobe.underwear()
    local script = same({ "Clothes_Choice_InGame_2", Main_Pajama = "Main_Pajama", Main_Underware = "Main_Underware" },
        { names.face.W, names.face.B })
    same(same(same(same(script, objectNames(pajama)), objectNames(underwear)), objectNames(pajamas)),
        objectNames(sportswear))
    -- Each variant lies under its outfit's holder, so that it shows only with that outfit.
    pajama[1].active = true
    underwear[1].active = true
    local rig = rigObject(options, "player_02", {
        figure(options), dressing(),
        { name = "Main_Pajama", pajama, pajamas },
        { name = "Main_Underware", active = false, underwear, sportswear },
        script,
    })
    rig.active = false
    return rig
end

-- The entries of the player's object, which holds the two rigs.
return function(options)
    options = options or {}
    return {
        { "Character_Choice", player_01 = "player_01", player_02 = "player_02" },
        firstRig(options), secondRig(options),
    }
end
