-- The wardrobe's previews, select buttons, carousels and tab navigator, on objects that are always active, since
-- each must run whichever page is open. Each slot's object is named in `keepers.of`, for the buttons' bindings.
local looks = require("character.looks")
local sounds = require("common.sounds")
local wardrobe = require("character.wardrobe")

local names = wardrobe.names

local keepers = {}

keepers.of = { navigator = "Wardrobe navigator", hair = "Hair choice", eyes = "Eyes choice", outfit = "Outfit choice",
    helmet = "Helmet choice", armor = "Armor choice" }
for slot = 1, #looks.accessories do keepers.of[slot] = "Accessories" .. slot .. " choice" end

-- The fields that name each object as the field is named.
local function same(fields, list)
    for _, name in ipairs(list) do fields[name] = name end
    return fields
end

local function series(count, name, from)
    local list = {}
    for number = from or 1, count do list[#list + 1] = name(number) end
    return list
end

local function slotObject(name, ...)
    return { name = name, { "AudioSource" }, ... }
end

-- The two slots of styles, each with a mark, a model and a display, browsed one at a time; the first is free.
keepers.styles = {
    hair = { kind = "Hair", looks = looks.hair, model = names.hair,
        mark = function(n) return "MarkHair" .. n end, display = function(n) return "Hair_Buy_" .. n end,
        handler = function(n) return "Hair_" .. n end },
    eyes = { kind = "Eyes", looks = looks.eyes, model = names.eyes,
        mark = function(n) return "MarkEyes0" .. n end, display = function(n) return "Eyes_Buy_" .. n end,
        handler = function(n) return "Eyes" .. n end },
}

local function styled(key)
    local slot = keepers.styles[key]
    local count = #slot.looks
    local marks, models, displays = series(count, slot.mark), series(count, slot.model), series(count, slot.display)
    return slotObject(keepers.of[key],
        same(same(same({ slot.kind .. "_Choice" }, marks), models), displays),
        { "_SelectionOption_" .. slot.kind, [slot.kind .. "_Model"] = models, SystemBuy = displays,
            SelectSound = sounds.click },
        { slot.kind .. "_Global", SelectSound = sounds.select })
end

local function helmet()
    local count = #looks.helmets
    local preview = same({ "Helmet_Choice" }, series(count, function(n) return "MarkHelmet" .. n end, 0))
    same(preview, series(count, names.helmet))
    same(preview, series(count, function(n) return "Helmet_Main_" .. n end))
    local carousel = { "_SelectionOption_Helmet", Helmet_Model = series(count, names.helmet),
        SystemBuy = series(count, function(n) return "Helmet_Main_" .. n end), SelectSound = sounds.click }
    return slotObject(keepers.of.helmet, preview, carousel, { "Helmet_Global", SelectSound = sounds.select })
end

local armorPieces = { { "Armor", "body" }, { "Glove", "gloves" }, { "KeePads", "kneePads" } }

local function armor()
    local preview, models, displays = { "Armor_Choice" }, {}, {}
    for place, piece in ipairs(armorPieces) do
        local field = piece[1]
        preview["Mark" .. field] = "Mark" .. field
        preview[field .. "_Model"] = names.armor[piece[2]]
        same(preview, { field .. "_Main", field .. "_ON", field .. "_OFF" })
        models[place], displays[place] = names.armor[piece[2]], field .. "_Main"
    end
    local carousel = { "_SelectionOption_Armor", Armor_Model = models, SystemBuy = displays,
        SelectSound = sounds.click }
    return slotObject(keepers.of.armor, preview, carousel, { "Armor_Global", SelectSound = sounds.select })
end

-- The numbers of a slot's options from 0, with the skin tone of each where its items are made of skin.
local function optionsOf(slot)
    local options = { { item = 0 } }
    for item, look in ipairs(looks.accessories[slot]) do
        if look.W then
            for _, tone in ipairs(wardrobe.tones) do options[#options + 1] = { item = item, tone = tone } end
        else
            options[#options + 1] = { item = item }
        end
    end
    return options
end

local function accessory(slot)
    local prefix = "Accessories" .. slot
    local count = #looks.accessories[slot]
    local preview = { prefix .. "_Choice" }
    local firstTones, pages = {}, {}
    same(preview, series(count, function(n) return "Mark" .. prefix .. "_" .. n end, 0))
    same(preview, series(count, function(n) return prefix .. "_" .. n .. "_Main" end, 0))
    for _, option in ipairs(optionsOf(slot)) do
        local name = names.accessory(slot, option.item, option.tone)
        preview[name] = name
        if option.item > 0 and option.tone ~= "B" then firstTones[#firstTones + 1] = name end
    end
    for item = 1, count do pages[item] = prefix .. "_" .. item .. "_Main" end
    local carousel = { "_SelectionOption_" .. prefix, [prefix .. "_Model"] = firstTones, SystemBuy = pages,
        SelectSound = sounds.click }
    local entries = { preview, carousel, { prefix .. "_Global", SelectSound = sounds.select } }
    if slot == 5 then
        local displayModels = series(count, function(n) return prefix .. "_" .. n .. "_MainModel" end)
        same(preview, displayModels)
        same(preview, series(count, function(n) return "Access5_" .. n .. "_SkinW" end))
        same(preview, series(count, function(n) return "Access5_" .. n .. "_SkinB" end))
        carousel[prefix .. "_Model_Main"] = displayModels
        local skin = { "Select_Access5_Skin", SelectSound = sounds.click }
        for item = 1, count do
            for _, tone in ipairs(wardrobe.tones) do
                skin["Access5_" .. item .. "_" .. tone] = names.accessory(slot, item, tone)
                skin["USE_Access5_" .. item .. "_" .. tone] = "USE_Access5_" .. item .. "_" .. tone
            end
        end
        entries[#entries + 1] = skin
    end
    return slotObject(keepers.of[slot], entries)
end

local function outfit()
    local count = wardrobe.outfitCount
    local preview = { "Clothes_Choice" }
    local skin = { "Select_Skin", Face_W = names.face.W, Face_B = names.face.B, USE_Clothes1_W = "USE_Clothes1_W",
        USE_Clothes1_B = "USE_Clothes1_B", SelectSound = sounds.click }
    same(preview, { names.face.W, names.face.B })
    for number = 1, count do
        same(preview, { "MarkClothes" .. number, "Clothes_Main_" .. number, "Clothes_Menu" .. number })
        for _, tone in ipairs(wardrobe.tones) do
            same(preview, { "MarkClortes" .. number .. "_Skin" .. tone, names.outfit(number, tone) })
            skin["Clothes" .. number .. "_" .. tone] = names.outfit(number, tone)
        end
    end
    same(preview, series(#looks.pajamas, names.pajama))
    same(preview, series(#looks.pajamas, function(k) return "Mark_Pajama_" .. k end))
    same(preview, series(#looks.underwear, names.underwear))
    same(preview, series(#looks.underwear, function(k) return "Mark_Underware_" .. k end))

    -- Every element of `Face` is the light head: the previous and next buttons hide the dark one themselves.
    local carousel = { "_SelectionOption_Clothes", SelectSound = sounds.click,
        Face = series(count, function() return names.face.W end),
        Clothes_Main_Model = series(count, function(n) return "Clothes_Main_" .. n end),
        Clothes_Model_Start = series(count, function(n) return names.outfit(n, "W") end),
        SystemBuy = series(count, function(n) return "Clothes_Menu" .. n end) }
    return slotObject(keepers.of.outfit, preview, skin, carousel, { "Clothes_Global", SelectSound = sounds.select })
end

local function navigator(pages)
    local tabs = { "Select_Clothing", SelectSound = sounds.click }
    for _, page in ipairs(pages) do tabs[page] = page end
    return slotObject(keepers.of.navigator, tabs)
end

-- `pages` are the names of the eleven tabs' pages, which are also the navigator's fields.
function keepers.build(pages)
    local slots = { navigator(pages), styled("hair"), styled("eyes"), outfit(), helmet(), armor() }
    for slot = 1, #looks.accessories do slots[#slots + 1] = accessory(slot) end
    return { name = "Wardrobe keepers", slots }
end

return keepers
