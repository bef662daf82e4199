-- A player with coins buys a character level, a gun and a melee weapon by tapping, chooses to carry the melee
-- weapon, and after the menu loads again finds each of them owned and no way to pay for any of them again.
local check = require("check")

-- No price option of the item and not its video button can be tapped.
local function checkNoOffer(shop, unlockPrefix, ladder, videoButton, what)
    for step = 1, ladder do
        check.equal(tap(shop, unlockPrefix .. step), false, what .. "'s price " .. step)
    end
    check.equal(tap(videoButton, "Show_UI_AD"), false, what .. "'s video")
end

store("SavedCash", 40000)
load_scene("Mainmenu")
wait(0.2)
check.equal(scene(), "Mainmenu", "the menu")
check.equal(get("GobalCash", "TotalCash"), 40000, "the coins")

check.equal(tap("Unlockables_Level", "Level1_3"), true, "the first level's top price")
wait(0.1)
check.equal(stored("Level1"), 3000, "the first level bought")
check.equal(get("UnlockObject_Level", "LevelType"), 1, "the owned level")

check.equal(tap("Select_Weapon", "Select_Ump"), true, "the weapons tile")
wait(0.1)
check.equal(tap("Unlockables_Gun", "Unlock_Ump20"), true, "the Ump's top price")
wait(0.1)
check.equal(stored("Ump"), 20000, "the Ump bought")
check.equal(get("UnlockObject_Gun", "UmpType"), 1, "the Ump armed for the levels")

check.equal(tap("Select_Weapon", "Select_Katana1"), true, "the katana's tab")
wait(0.1)
check.equal(tap("Unlockables_Gun", "Unlock_Katana1_10"), true, "the katana's top price")
wait(0.1)
check.equal(stored("Katana1"), 10000, "the katana bought")
check.equal(tap("Global_Weapon", "Katana_1"), true, "carry the katana")
wait(0.1)
check.equal(stored("Katana"), 1, "the katana chosen")
check.equal(get("GobalCash", "TotalCash"), 7000, "what is left")
check.no_errors("the purchases")

-- Nothing that was bought is on offer once the menu starts again.
load_scene("Mainmenu")
wait(0.2)
check.equal(get("UnlockObject_Level", "LevelType"), 1, "the level after the reload")
checkNoOffer("Unlockables_Level", "Level1_", 3, "Reward_Level1", "the bought level")

check.equal(tap("Select_Weapon", "Select_Ump"), true, "the weapons tile again")
wait(0.1)
checkNoOffer("Unlockables_Gun", "Unlock_Ump", 20, "Reward_Ump", "the Ump")

check.equal(tap("Select_Weapon", "Select_Katana1"), true, "the katana's tab again")
wait(0.1)
checkNoOffer("Unlockables_Gun", "Unlock_Katana1_", 10, "Reward_Katana1", "the katana")
check.equal(tap("Select_Weapon", "Use_Katana1"), true, "the owned katana's look")
wait(0.1)
check.equal(shown(named("Katana1 check")), true, "the katana carried")
check.equal(get("GobalCash", "TotalCash"), 7000, "nothing paid again")
check.no_errors("the menu after the reload")
