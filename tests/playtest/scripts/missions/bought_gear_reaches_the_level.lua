-- What the menu sold and the player chose arrives in a level, on whichever rig wears the chosen outfit: the look,
-- the bought guns, the chosen melee weapon and the health of the level owned, beside the free pistol; the
-- next-item input passes over what was not bought, and the display follows that rig. The second player comes
-- back to the same save, buys more and changes into sportswear, which the second rig wears.
local check = require("check")
local picture = require("picture")

local function tapped(what, ...)
    check.equal(tap(...), true, what)
end

-- Buys an item of the wardrobe and puts it on, by the taps that a player makes.
local function wear(item)
    tapped(item.select[2] .. ": the wardrobe", "Select_Clothing", "Select_Hair")
    tapped(item.select[2] .. ": its tab", "Select_Clothing", item.tab)
    for _ = 1, item.steps do tapped(item.select[2] .. ": the next item", item.next[1], item.next[2]) end
    tapped(item.select[2] .. ": bought", item.price[1], item.price[2])
    if item.tryOn then tapped(item.select[2] .. ": the dark skin", item.tryOn[1], item.tryOn[2]) end
    tapped(item.select[2] .. ": put on", item.select[1], item.select[2])
    tapped(item.select[2] .. ": back to the home page", "Hair_Choice", "Update_Hair")
end

local function hair(style)
    return { tab = "Select_Hair", next = { "_SelectionOption_Hair", "NextHair" }, steps = style - 1,
        price = { "Hair_Unlockables", "Hair" .. style .. "_Unlock_8" }, select = { "Hair_Global", "Hair_" .. style } }
end

local function helmet(number, price)
    return { tab = "Select_Helmet", next = { "_SelectionOption_Helmet", "NextHelmet" }, steps = number - 1,
        price = { "Helmet_Unlockables", "Helmet" .. number .. "_Unlock_" .. price },
        select = { "Helmet_Global", "Helmet_" .. number } }
end

local function outfit(number, tone, price)
    return { tab = "Select_Cloting", next = { "_SelectionOption_Clothes", "NextClothes" }, steps = number - 1,
        price = { "Clothes_Unlockables", "Clothes" .. number .. "_Unlock_" .. price },
        tryOn = tone == "B" and { "Select_Skin", "Clothes" .. number .. "_Skin_B" } or nil,
        select = { "Clothes_Global", "Clothes" .. number .. "_" .. tone } }
end

-- The weapons page: a tab, a price, and for a melee weapon the button that carries it.
local function weapon(tab, price, carry)
    return { tab = tab, price = price, carry = carry }
end

local cases = {
    { what = "rig 1", level = "Level1_3", weapons = { weapon("Select_Ump", "Unlock_Ump20"),
            weapon("Select_Katana2", "Unlock_Katana2_15", "Katana_2") },
        looks = { hair(5), helmet(2, 15), outfit(6, "W", 10) },
        rig = "player_01", other = "player_02", shown = { "Hair05", "Helmet02", "Clothes06W", "Face_W" },
        hidden = { "Clothes01W", "Helmet01", "Hair02" },
        unlocked = { Pistol = true, Ump = true, M4 = false, Sniper = false, Minigun = false, Grenade = false,
            Katana = false, ["Long Katana"] = true, Bat = false },
        health = 400 + 50 + 100, held = { "Ump", "Long Katana", "Pistol" }, picture = "dressed_rig_1" },
    { what = "rig 2", level = "Level2_4", weapons = { weapon("Select_M4", "Unlock_M415"),
            weapon("Select_Granade", "Unlock_Granade_15"), weapon("Select_Basball", "Unlock_Basball_10", "Basball") },
        looks = { hair(9), helmet(4, 20), outfit(13, "B", 15) },
        rig = "player_02", other = "player_01", shown = { "Hair09", "Helmet04", "Clothes13B", "Face_B",
            "Main_Underware", "Underware01" },
        hidden = { "Hair05", "Helmet02", "Clothes13W", "Main_Pajama", "Face_W" },
        unlocked = { Pistol = true, Ump = true, M4 = true, Sniper = false, Minigun = false, Grenade = true,
            Katana = false, ["Long Katana"] = false, Bat = true },
        health = 400 + 100 + 100, held = { "Ump", "M4", "Grenade", "Bat", "Pistol" }, picture = "dressed_rig_2" },
}

store("SavedCash", 400000)
for _, case in ipairs(cases) do
    local what = case.what
    load_scene("Mainmenu")
    wait(0.7)
    for _, item in ipairs(case.looks) do wear(item) end
    tapped(what .. ": the character level bought", "Unlockables_Level", case.level)
    tapped(what .. ": the weapons page from the home page", "Select_Weapon", "Select_Ump")
    for _, gear in ipairs(case.weapons) do
        tapped(what .. ": " .. gear.tab, "Select_Weapon", gear.tab)
        wait(0.1)
        tapped(what .. ": " .. gear.price, "Unlockables_Gun", gear.price)
        if gear.carry then tapped(what .. ": carry " .. gear.carry, "Global_Weapon", gear.carry) end
        wait(0.1)
    end

    load_scene("Stadium")
    wait(1)
    local rig = named(case.rig)
    check.equal(shown(rig), true, what .. ": shown")
    check.equal(shown(named(case.other)), false, what .. ": the other rig hidden")
    check.equal(name(tagged("Player")[1]), case.rig, what .. ": is the player")
    for _, model in ipairs(case.shown) do check.equal(shown(named(model, rig)), true, what .. ": wears " .. model) end
    for _, model in ipairs(case.hidden) do
        check.equal(shown(named(model, rig)), false, what .. ": does not wear " .. model)
    end

    for item, unlocked in pairs(case.unlocked) do
        check.equal(get(instances("Item", named(item, rig))[1], "unlocked"), unlocked, what .. ": " .. item)
    end
    local health = instances("Health", rig)[1]
    check.equal(get(health, "maximum"), case.health, what .. ": the level's bonus and the stadium's 100 on the 400")
    check.equal(get(health, "current"), case.health, what .. ": at full health")
    check.equal(text(named("Health figure")), tostring(case.health), what .. ": the display reads its health")
    picture(case.picture)

    local inventory, held = instances("Inventory", rig)[1], {}
    for _ = 1, #case.held do
        hold("NextItem", 1)
        wait(0.1)
        hold("NextItem", 0)
        wait(0.6)
        table.insert(held, get(get(inventory, "held"), "displayName"))
    end
    check.equal(table.concat(held, ", "), table.concat(case.held, ", "), what .. ": the next item passes over the rest")
    local last = case.held[#case.held]
    check.equal(text(named("Item Name")):sub(1, #last), last, what .. ": the display shows what it holds")
    check.no_errors(what .. ": the gear in the level")
end
