-- A new player's whole road, by taps, input actions and adverts alone: the title and its advert, the hourly gift,
-- a mission won and its video's reward, the first character level bought with those coins, the katana unlocked
-- by videos and carried, the free outfit with the dark skin, a restart, and a level whose player has all three.
local bot = require("bot")
local check = require("check")
local missions = require("missions")
local picture = require("picture")

local function tapped(what, ...)
    check.equal(tap(...), true, what)
end

local function watched(what)
    check.equal(advert(), "rewarded", what .. ": a rewarded video plays")
    finish_advert(true)
    wait(0.2)
end

-- A page's back button, which switches pages and calls no handler, pressed where a finger would.
local function back(page)
    local button = named("Back", named(page .. " page"))
    check.equal(shown(button), true, page .. ": its back button")
    touch(instances("Button", button)[1])
    wait(0.2)
    check.equal(shown(named("Home page")), true, page .. ": back on the home page")
end

-- From the start of a process to the menu: the title shows its app-open advert, which the player closes.
local function toTheMenu(what)
    wait(0)
    check.equal(scene(), "Intro", what .. ": the title first")
    check.eventually(2, function() return advert() == "app-open" end, what .. ": the app-open advert")
    finish_advert(false)
    check.eventually(7, function() return scene() == "Mainmenu" end, what .. ": the move to the menu")
    wait(0.2)
end

-- The home page's play button draws a mission; its display comes up once the connection is checked.
local function play(what)
    tapped(what .. ": play", "LinkScene", "MENU_ACTION_GotoPage", "Loading")
    check.eventually(3, function() return scene() ~= "Mainmenu" and scene() ~= "Loading" end, what .. ": a mission")
    check.eventually(3, function() return shown(named("Display")) end, what .. ": its display")
end

toTheMenu("first launch")
check.equal(get("GobalCash", "TotalCash"), 0, "a new wallet")

tapped("the gift", "GiftButton", "tap")
wait(0.2)
watched("the gift")
check.equal(stored("SavedCash"), 1000, "the gift pays 1000")

-- A mission, won with the free pistol, pays 10 a kill and 500; its video pays 2000 more. A try that is lost is
-- tried again from its panel, as a player would, until one is won.
play("the first mission")
local level = scene()
for try = 1, 4 do
    if missions.win() == "Win" then break end
    check.eventually(10, function() return bot.ending() ~= nil end, level .. ": an end panel")
    check.equal(bot.ending() ~= "Win", true, level .. ": a try lost")
    wait(1)
    if advert() then finish_advert(false) end
    tapped(level .. ": retry " .. try, "LinkScene", "MENU_ACTION_GotoPage", level)
    check.eventually(3, function() return shown(named("Display")) end, level .. ": again")
end
check.equal(bot.ending(), "Win", level .. " is won")
local won = stored("SavedCash")
check.equal(won >= 1500 and (won - 1500) % 10 == 0, true, "10 a kill and 500 for the win, got " .. won)
local replays = tap("Reward2000Coin", "ShowRewardVideo")
if not replays then tapped("the win panel's video", "RewardCoin_Win", "ShowRewardVideo") end
watched("the win's reward")
check.equal(stored("SavedCash"), won + 2000, "the win's video pays 2000")
if replays then
    -- This video plays the level again; its display leads back.
    wait(4)
    check.eventually(3, function() return time_scale() == 1 end, "the replay runs")
end
check.eventually(3, function() return tap("LinkScene", "MENU_ACTION_GotoPage", "Mainmenu") end, "the way back")
check.eventually(2, function() return scene() == "Mainmenu" end, "back in the menu")
wait(0.2)

-- The first character level costs 3000 of those coins.
tapped("the first level's price", "Unlockables_Level", "Level1_3")
wait(0.1)
check.equal(stored("Level1"), 3000, "the first level bought")
check.equal(stored("SavedCash"), won + 2000 - 3000, "paid from the wallet")

-- The katana by videos: each rests its button for four hours, which the clock is moved past.
tapped("the weapons page", "Select_Weapon", "Select_Ump")
tapped("the katana's tab", "Select_Weapon", "Select_Katana1")
wait(0.1)
local videos = 0
while stored("Katana1AD") == 0 and videos < 12 do
    tapped("the katana's video " .. videos + 1, "Reward_Katana1", "Show_UI_AD")
    tapped("the katana's video confirmed", "Reward_Katana1", "ShowRewardVideo")
    watched("the katana's video")
    videos = videos + 1
    advance_clock(4 * 3600 + 1)
    wait(1.2)
end
check.equal(videos, 10, "ten videos unlock the katana")
check.equal(stored("Katana1AD"), 8, "the katana unlocked by videos")
check.equal(stored("Katana1"), 0, "and not paid for")
tapped("carry the katana", "Global_Weapon", "Katana_1")
wait(0.1)
check.equal(stored("Katana"), 1, "the katana chosen")
back("Weapons")

-- The wardrobe: the free outfit, tried on with the dark skin and put on.
tapped("the wardrobe", "Select_Clothing", "Select_Hair")
tapped("the outfit tab", "Select_Clothing", "Select_Cloting")
tapped("the dark skin", "Select_Skin", "Clothes1_Skin_B")
tapped("put on", "Clothes_Global", "Clothes1_B")
tapped("back to the home page", "Hair_Choice", "Update_Hair")
wait(0.1)
check.no_errors("the first visit")

restart()
toTheMenu("the restart")
check.equal(get("GobalCash", "TotalCash"), won - 1000, "the coins after the restart")

play("the next mission")
local rig = bot.player()
check.equal(name(rig), "player_01", "the free outfit's rig is the player")
for _, model in ipairs({ "Face_B", "Clothes01B" }) do
    check.equal(shown(named(model, rig)), true, "wears " .. model)
end
check.equal(shown(named("Face_W", rig)), false, "not the light skin")
local unlocked = { Katana = true, ["Long Katana"] = false, Bat = false }
for item, expected in pairs(unlocked) do
    check.equal(get(instances("Item", named(item, rig))[1], "unlocked"), expected, item)
end
local health = 400 + 50 + (scene() == "Stadium" and 100 or 0)
check.equal(get(instances("Health", rig)[1], "maximum"), health, "the first level's 50 hit points in " .. scene())
check.eventually(1, function() return text(named("Health figure")) == tostring(health) end, "the display reads them")
picture("road_dressed_level")
check.no_errors("the second visit")
