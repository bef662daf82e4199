-- What the menu sold and the player chose arrives in a level: the bought gun, the chosen melee weapon and the
-- health of the level owned, beside the free pistol; the next-item input passes over what was not bought.
local check = require("check")

store("SavedCash", 40000)
load_scene("Mainmenu")
wait(0.2)
check.equal(tap("Unlockables_Level", "Level1_3"), true, "the first level bought")
check.equal(tap("Select_Weapon", "Select_Ump"), true, "the weapons page")
wait(0.1)
check.equal(tap("Unlockables_Gun", "Unlock_Ump20"), true, "the Ump bought")
check.equal(tap("Select_Weapon", "Select_Katana2"), true, "the long katana's tab")
wait(0.1)
check.equal(tap("Unlockables_Gun", "Unlock_Katana2_15"), true, "the long katana bought")
check.equal(tap("Global_Weapon", "Katana_2"), true, "carry the long katana")
wait(0.1)

load_scene("Stadium")
wait(1)
local player = named("Player")
local function unlocked(item)
    return get(instances("Item", named(item, player))[1], "unlocked")
end
for _, case in ipairs({ { "Pistol", true }, { "Ump", true }, { "M4", false }, { "Sniper", false },
    { "Minigun", false }, { "Grenade", false }, { "Katana", false }, { "Long Katana", true }, { "Bat", false } }) do
    check.equal(unlocked(case[1]), case[2], case[1])
end
local health = instances("Health", player)[1]
check.equal(get(health, "maximum"), 400 + 50 + 100, "the first level's 50 and the stadium's 100 on the 400")
check.equal(get(health, "current"), 550, "at full health")

local held = {}
for _ = 1, 3 do
    hold("NextItem", 1)
    wait(0.1)
    hold("NextItem", 0)
    wait(0.6)
    table.insert(held, get(get("Inventory", "held"), "displayName"))
end
check.equal(table.concat(held, ", "), "Ump, Long Katana, Pistol", "the next item passes over the rest")
check.no_errors("the gear in the level")
