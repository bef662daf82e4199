-- Everything the menu sells or counts videos for, by family: the game's own list of items, each joined with
-- how the menu shows it. The game's list (`require("catalogue")`) gives each item its stem, ladder and
-- threshold and the names under which the game's classes know its objects and handlers:
--
--     stem, ladder, threshold   its key stem, how many coin prices it has, and how many videos unlock it
--     family, place, shop      its family's name, its place in that family from 1, and the family's shop
--     counter, option          the counter's class, and its price options' names before the step
--     button                   the video button's class; `confirms` false for one that plays at once, and
--                              `handed` for one that the scene hands its button
--     unlock                   the coin unlocks' names before the step
--     buy, use                 the shop's names for its buy panel and its use panel (none for guns and levels)
--     model, lockedModel       for armor and weapons
--     lockOverlay              for weapons: the locked look in the page, above `lockedModel`
--     melee                    for the weapons that are chosen to be carried
--     tab, display             for weapons: the weapons page's tab handler, and its field for the weapon's look
--     carryTab, chosenLook,    for melee weapons: the tab of its use panel, its look once chosen, its check
--     checkMark, meleeChoice   mark, and the handler that chooses it
--
-- This file adds only the look, family by family in the game's order:
--
--     title, short             what the player reads, and a shorter title where a tab has little room
--     icon, look               for weapons: the tab's icon and the model on its stand; icon for count-only items
local catalogue = require("catalogue")

local items = {}

-- How each family's items look, by place. A family whose items are numbered has a rule instead of a list.
local looks = {
    Level = function(place) return { title = "LEVEL " .. place } end,
    Weapon = {
        { title = "UMP", icon = "ump", look = "ump" },
        { title = "SNIPER", icon = "sniper", look = "sniper" },
        { title = "M4", icon = "m4", look = "m4" },
        { title = "GRENADE", icon = "grenade", look = "grenade" },
        { title = "KATANA", icon = "katana", look = "katana" },
        { title = "LONG KATANA", icon = "katana2", look = "katana2" },
        { title = "BASEBALL BAT", icon = "bat", look = "bat" },
        { title = "MINIGUN", icon = "minigun", look = "minigun" },
    },
    -- Hair style 1, outfit 1 and eye style 1 are free, so the items begin at 2.
    Hair = function(place) return { title = "HAIR " .. place + 1, short = tostring(place + 1) } end,
    Clothes = function(place) return { title = "CLOTHES " .. place + 1, short = tostring(place + 1) } end,
    Eyes = function(place) return { title = "EYES " .. place + 1, short = tostring(place + 1) } end,
    Helmet = function(place) return { title = "HELMET " .. place, short = tostring(place) } end,
    Armor = { { title = "BODY ARMOR" }, { title = "GLOVES" }, { title = "KNEE PADS" } },
    CountOnly = {
        { title = "PISTOL", icon = "pistol" },
        { title = "DUAL PISTOLS", icon = "pistol" },
        { title = "HEAD GEAR", icon = "shield" },
        { title = "BOOTS", icon = "run" },
        { title = "UPPER BODY", icon = "shirt" },
        { title = "LOWER BODY", icon = "shirt" },
    },
}
for slot = 1, 6 do
    looks["Accessories" .. slot] = function(place)
        return { title = "ACCESSORY " .. slot .. "." .. place, short = tostring(place) }
    end
end

local function lookOf(item)
    local family = looks[item.family]
    if type(family) == "function" then return family(item.place) end
    local look = family and family[item.place]
    if not look then
        error("menu/shop/items.lua has no look for the item \"" .. item.stem .. "\": add one to looks."
            .. item.family, 0)
    end
    return look
end

-- The game's entry is read-only, so each item is a copy with its look added.
local function joined(item)
    local copy = {}
    for key, value in pairs(item) do copy[key] = value end
    for key, value in pairs(lookOf(item)) do copy[key] = value end
    return copy
end

for _, family in ipairs(catalogue.families) do
    local list = { name = family.name, shop = family.shop, restorer = family.restorer }
    for place, item in ipairs(family) do
        list[place] = joined(item)
        items[#items + 1] = list[place]
    end
    items[family.name] = list
end

return items
