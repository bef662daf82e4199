-- Everything the menu sells or counts videos for, by family, with the names under which the game's classes
-- know each item's objects and handlers. An item has:
--
--     stem, title, ladder     its key stem, what the player reads, and how many coin prices it has
--     short                   a shorter title, where a tab has little room
--     counter, option         the counter's class, and its price options' names before the step
--     button                  the video button's class; `confirms` false for one that plays at once
--     shop, unlock            the family's shop, and the coin unlocks' names before the step
--     buy, use                the shop's names for its buy panel and its use panel (none for guns and levels)
--     model, lockedModel      for armor and weapons
--     lockOverlay             for weapons: the locked look in the page, above `lockedModel`
local items = {}

local function family(name, shop, restorer, list)
    list.name, list.shop, list.restorer = name, shop, restorer
    for _, item in ipairs(list) do
        item.family, item.shop = name, shop
        item.confirms = item.confirms ~= false
        items[#items + 1] = item
    end
    items[name] = list
    return list
end

local function twoDigits(n)
    return string.format("%02d", n)
end

local levels = {}
for level = 1, 10 do
    local stem = "Level" .. level
    levels[level] = { stem = stem, title = "LEVEL " .. level, ladder = level + 2, counter = "Count_" .. stem,
        option = stem .. "_", button = "Reward_" .. stem, unlock = stem .. "_", buy = "Buy_" .. stem }
end
family("Levels", "Unlockables_Level", "UnlockObject_Level", levels)

local function weapon(stem, title, ladder, icon, model, oddities)
    oddities = oddities or {}
    return { stem = stem, title = title, ladder = ladder, icon = icon, look = model, melee = oddities.melee,
        counter = "Count_" .. stem, option = "Buy_" .. stem .. "_", button = "Reward_" .. stem,
        unlock = "Unlock_" .. stem .. (oddities.joined and "" or "_"), buy = stem .. "_Buy",
        use = oddities.melee and stem .. "_Use" or nil, model = stem .. "_Model",
        lockedModel = stem .. "_Model_Lock", lockOverlay = stem .. "_Lock_UI" }
end

family("Weapons", "Unlockables_Gun", "UnlockObject_Gun", {
    weapon("Ump", "UMP", 20, "ump", "ump", { joined = true }),
    weapon("Sniper", "SNIPER", 20, "sniper", "sniper", { joined = true }),
    weapon("M4", "M4", 15, "m4", "m4", { joined = true }),
    weapon("Granade", "GRENADE", 15, "grenade", "grenade"),
    weapon("Katana1", "KATANA", 10, "katana", "katana", { melee = true }),
    weapon("Katana2", "LONG KATANA", 15, "katana2", "katana2", { melee = true }),
    weapon("Basball", "BASEBALL BAT", 10, "bat", "bat", { melee = true }),
    weapon("Minigun", "MINIGUN", 30, "minigun", "minigun"),
})

-- Hair, outfits and eyes are named by kind and number, and their buttons are handed to them by the scene.
local function style(kind, number, stem, ladder, panels)
    return { stem = stem, title = string.upper(kind) .. " " .. number, short = tostring(number), ladder = ladder,
        handed = true,
        counter = "Count_" .. kind .. number, option = kind .. "_Buy_" .. number .. "_",
        button = "Reward" .. kind .. number, unlock = kind .. number .. "_Unlock_",
        buy = panels.buy, use = panels.use }
end

local function numberedPanels(kind, number)
    return { buy = kind .. "_Buy0" .. number, use = kind .. "_Use0" .. number }
end

local hair = {}
for number = 2, 16 do
    hair[#hair + 1] = style("Hair", number, "Hair" .. twoDigits(number), 8, numberedPanels("Hair", number))
end
family("Hair", "Hair_Unlockables", "Hair_UnlockObject", hair)

local outfits = {}
for number = 2, 13 do
    outfits[#outfits + 1] = style("Clothes", number, "Clothes" .. number, number == 13 and 15 or 10,
        numberedPanels("Clothes", number))
end
family("Clothes", "Clothes_Unlockables", "Clothes_UnlockObject", outfits)

local eyes = {}
for number = 2, 7 do
    local stem = "Eyes" .. twoDigits(number)
    eyes[#eyes + 1] = style("Eyes", number, stem, 3, { buy = "Buy_" .. stem, use = "Use_" .. stem })
end
family("Eyes", "Eyes_Unlockables", "Eyes_UnlockObject", eyes)

-- Helmets, armor, accessories and the count-only items follow one rule, with a few names of their own.
local function regular(stem, title, ladder, names)
    names = names or {}
    local countStem = names.countStem or stem
    return { stem = stem, title = title, ladder = ladder,
        counter = "Count_" .. (names.counter or stem), option = "Buy_" .. countStem .. "_",
        button = "Reward_" .. countStem, unlock = stem .. "_Unlock_", buy = names.buy or stem .. "_Buy",
        use = names.use or stem .. "_Use", model = names.model, lockedModel = names.lockedModel,
        confirms = names.confirms }
end

local helmets = {}
for number, ladder in ipairs({ 10, 15, 15, 20 }) do
    local panels = numberedPanels("Helmet", number)
    helmets[number] = regular("Helmet" .. number, "HELMET " .. number, ladder, panels)
    helmets[number].short = tostring(number)
end
family("Helmets", "Helmet_Unlockables", "Helmet_UnlockObject", helmets)

local function armor(stem, title, ladder, names)
    names.model, names.lockedModel = stem .. "_Model", stem .. "_Model_Lock"
    return regular(stem, title, ladder, names)
end

family("Armor", "Armor_Unlockables", "Armor_UnlockObject", {
    armor("Armorbody", "BODY ARMOR", 20, { countStem = "ArmorBody", counter = "Armor_body" }),
    armor("Glove", "GLOVES", 15, {}),
    armor("Kneepads", "KNEE PADS", 15, { counter = "Knee_pads" }),
})

local accessorySlots = { { 15, 10 }, { 10, 10, 10, 15 }, { 10 }, { 15, 15 }, { 15, 15 }, { 15 } }
for slot, ladders in ipairs(accessorySlots) do
    local list = {}
    for number, ladder in ipairs(ladders) do
        local stem = "Accessories" .. slot .. "_" .. number
        list[number] = regular(stem, "ACCESSORY " .. slot .. "." .. number, ladder)
        list[number].short = tostring(number)
    end
    family("Accessories" .. slot, "Accessories" .. slot .. "_Unlockables", "Accessories" .. slot .. "_UnlocObject",
        list)
end

-- No shop sells these: their videos are only counted.
family("Count-only", nil, nil, {
    regular("Pistola", "PISTOL", 5, {}),
    regular("Dual", "DUAL PISTOLS", 10, { confirms = false }),
    regular("Head", "HEAD GEAR", 10, {}),
    regular("Feet", "BOOTS", 10, {}),
    regular("Upper", "UPPER BODY", 30, {}),
    regular("Lower", "LOWER BODY", 30, {}),
})

return items
