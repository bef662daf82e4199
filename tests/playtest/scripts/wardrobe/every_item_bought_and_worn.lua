-- A player with coins reaches each of the worn items by tapping through the wardrobe, buys it, puts it on and
-- sees its key stored, its mark, its model and the totals; after a restart the menu's character and the level's
-- wear it still.
local check = require("check")

-- Each item: its tab, the carousel's next button and the steps from the tab's first item, the price to tap, a
-- skin-tone try-on if it is chosen in the dark tone, its select button, its key and value, its mark and model,
-- and the slot of the totals with its hit points and armor points.
local items = {}
local function add(item) items[#items + 1] = item end

for style = 2, 16 do
    add { tab = "Select_Hair", next = { "_SelectionOption_Hair", "NextHair" }, steps = style - 1,
        price = { "Hair_Unlockables", "Hair" .. style .. "_Unlock_8" }, select = { "Hair_Global", "Hair_" .. style },
        key = "Hair", value = style, mark = "MarkHair" .. style, model = "Hair0" .. style, slot = "hair", hp = 0 }
end
for style = 2, 7 do
    add { tab = "Select_Eyes", next = { "_SelectionOption_Eyes", "NextEyes" }, steps = style - 1,
        price = { "Eyes_Unlockables", "Eyes" .. style .. "_Unlock_3" }, select = { "Eyes_Global", "Eyes" .. style },
        key = "Eyes", value = style - 1, mark = "MarkEyes0" .. style, model = "Eyes0" .. style, slot = "eyes", hp = 0 }
end
for outfit = 2, 13 do
    local tone = outfit % 2 == 0 and "W" or "B"
    add { tab = "Select_Cloting", next = { "_SelectionOption_Clothes", "NextClothes" }, steps = outfit - 1,
        price = { "Clothes_Unlockables", "Clothes" .. outfit .. "_Unlock_" .. (outfit == 13 and 15 or 10) },
        tryOn = tone == "B" and { "Select_Skin", "Clothes" .. outfit .. "_Skin_B" } or nil,
        select = { "Clothes_Global", "Clothes" .. outfit .. "_" .. tone }, key = "Clothes",
        value = 10 * outfit + (tone == "W" and 1 or 2), mark = "MarkClothes" .. outfit,
        model = string.format("Clothes%02d%s", outfit, tone), slot = "outfit", hp = outfit < 12 and 150 or 300 }
end
local helmets = { { 10, 150, 20 }, { 15, 300, 50 }, { 15, 300, 50 }, { 20, 500, 100 } }
for number, helmet in ipairs(helmets) do
    add { tab = "Select_Helmet", next = { "_SelectionOption_Helmet", "NextHelmet" }, steps = number - 1,
        price = { "Helmet_Unlockables", "Helmet" .. number .. "_Unlock_" .. helmet[1] },
        select = { "Helmet_Global", "Helmet_" .. number }, key = "Helmet", value = number, mark = "MarkHelmet" .. number,
        model = "Helmet0" .. number, slot = "helmet", hp = helmet[2], ap = helmet[3] }
end
local pieces = {
    { "Armorbody", 20, "ArmorOn", "_Armor", "MarkArmor", "Body armor worn", 500, 100 },
    { "Glove", 15, "GloveOn", "_Glove", "MarkGlove", "Gloves worn", 300, 50 },
    { "Kneepads", 15, "KeePadsOn", "_KeePads", "MarkKeePads", "Knee pads worn", 300, 50 },
}
for place, piece in ipairs(pieces) do
    add { tab = "Select_Armor", next = { "_SelectionOption_Armor", "NextArmor" }, steps = place - 1,
        price = { "Armor_Unlockables", piece[1] .. "_Unlock_" .. piece[2] }, select = { "Armor_Global", piece[3] },
        key = piece[4], value = 1, mark = piece[5], model = piece[6], slot = piece[4], hp = piece[7], ap = piece[8] }
end
local accessories = { { { 15, 300 }, { 10, 150 } }, { { 10, 150 }, { 10, 150 }, { 10, 150 }, { 15, 300 } },
    { { 10, 150 } }, { { 15, 300 }, { 15, 300 } }, { { 15, 300 }, { 15, 300 } }, { { 15, 300 } } }
for slot, list in ipairs(accessories) do
    local prefix = "Accessories" .. slot
    for number, accessory in ipairs(list) do
        local tone = slot == 5 and (number == 1 and "W" or "B") or nil
        local name = prefix .. "_" .. number .. (tone and "_" .. tone or "")
        add { tab = "Select_" .. prefix, next = { "_SelectionOption_" .. prefix, "Next" .. prefix }, steps = number - 1,
            price = { prefix .. "_Unlockables", prefix .. "_" .. number .. "_Unlock_" .. accessory[1] },
            tryOn = tone == "B" and { "Select_Access5_Skin", "Access5_" .. number .. "_Skin_B" } or nil,
            select = { prefix .. "_Global", name }, key = "Access" .. slot,
            value = tone and 10 * number + (tone == "W" and 1 or 2) or number, mark = "Mark" .. prefix .. "_" .. number,
            model = name, slot = prefix, hp = accessory[2] }
    end
end
check.equal(#items, 52, "the worn items")

-- What each slot adds to the totals, from a fresh save's: the free outfit's 50.
local hitPoints, armorPoints = { outfit = 50 }, {}
local function totals()
    local hp, ap = 400, 0
    for _, value in pairs(hitPoints) do hp = hp + value end
    for _, value in pairs(armorPoints) do ap = ap + value end
    return tostring(hp), tostring(ap)
end

local function checkTotals(what)
    local hp, ap = totals()
    check.eventually(1, function() return text(named("Hit points")) == hp end, what .. ": hit points " .. hp)
    check.equal(text(named("Armor points")), ap, what .. ": armor points")
end

local function openMenu()
    load_scene("Mainmenu")
    wait(0.7)
    check.equal(scene(), "Mainmenu", "the menu")
end

local outfitCode = 0
store("SavedCash", 5000000)
openMenu()

for _, item in ipairs(items) do
    local what = item.model
    check.equal(tap("Select_Clothing", "Select_Hair"), true, what .. ": the wardrobe from the home page")
    check.equal(tap("Select_Clothing", item.tab), true, what .. ": its tab")
    for _ = 1, item.steps do check.equal(tap(item.next[1], item.next[2]), true, what .. ": the next item") end
    check.equal(tap(item.price[1], item.price[2]), true, what .. ": its top price")
    if item.tryOn then check.equal(tap(item.tryOn[1], item.tryOn[2]), true, what .. ": the dark skin") end
    check.equal(tap(item.select[1], item.select[2]), true, what .. ": put it on")
    check.equal(stored(item.key), item.value, what .. ": the key")
    check.equal(shown(named(item.mark)), true, what .. ": its mark")
    hitPoints[item.slot], armorPoints[item.slot] = item.hp, item.ap
    if item.key == "Clothes" then outfitCode = item.value end
    checkTotals(what)

    check.equal(tap("Hair_Choice", "Update_Hair"), true, what .. ": back to the home page")
    wait(0.1)
    check.equal(shown(named(item.model)), true, what .. ": worn on the home page")

    restart()
    openMenu()
    check.equal(shown(named(item.model)), true, what .. ": worn after a restart")
    check.equal(active(named(item.mark)), true, what .. ": marked after a restart")
    checkTotals(what .. " after a restart")

    load_scene("Range")
    wait(0.2)
    local rig = named(outfitCode >= 121 and "player_02" or "player_01")
    check.equal(shown(rig), true, what .. ": the level's rig")
    check.equal(shown(named(item.model, rig)), true, what .. ": worn in the level")
    if item.key == "Clothes" then
        check.equal(shown(named(item.model, named("Mannequin"))), true, what .. ": on the mannequin")
    end
    openMenu()
    check.no_errors(what)
end
