-- From a fresh save, a bot with the free pistol holds out in the stadium against the growing crowd until the
-- clock's target, takes the bonus once and the video's reward, and goes back to the menu.
local bot = require("bot")
local check = require("check")
local missions = require("missions")

load_scene("Stadium")
wait(1)
check.equal(stored("SavedCash"), 0, "a fresh save")
check.equal(get(instances("Health", bot.player())[1], "maximum"), 500, "the stadium adds 100 to the 400")

missions.Stadium()

check.equal(bot.ending(), "Win", "the player holds out")
check.equal(text(named("Clock")), "02 : 01", "the clock reads a second ahead of the target")
check.equal(time_scale(), 1, "a survival win leaves the game running")
check.equal(get(instances("Health", bot.player())[1], "takesDamage"), false, "the player is out of harm's way")
local function spawned()
    local count = 0
    for _, spawner in ipairs(instances("ZombieSpawner")) do count = count + get(spawner, "spawnedCount") end
    return count
end
local before = spawned()
check.equal(before > 10, true, "a crowd came")
wait(5)
check.equal(spawned(), before, "the crowd stops coming")
check.equal(bot.ending(), "Win", "the win panel stays")
check.equal(rectangle(), true, "the running game brings the win panel's rectangle back after its wait")

local coins = stored("SavedCash")
check.equal(coins >= 500 and (coins - 500) % 10 == 0, true, "10 a kill and 500 for the win, got " .. coins)
check.equal(tap("coin", "p500_coin"), true, "the bonus is offered")
wait(0.1)
check.equal(stored("SavedCash"), coins + 350, "the bonus pays 350")
check.equal(tap("coin", "p500_coin"), false, "the bonus works once")

-- Here the video only pays: the panel stays with its ways on, and the menu button leads back.
coins = stored("SavedCash")
check.equal(tap("RewardCoin_Win", "ShowRewardVideo"), true, "the win panel offers a video")
check.equal(advert(), "rewarded", "a rewarded video plays")
finish_advert(true)
wait(0.1)
check.equal(stored("SavedCash"), coins + 2000, "the whole video pays 2000")
check.equal(shown(named("Reward paid")), true, "the panel says so")
check.equal(tap("RewardCoin_Win", "ShowRewardVideo"), false, "the reward is gone once paid")
wait(4)
check.equal(scene(), "Stadium", "the level is over and stays so")
check.equal(bot.ending(), "Win", "with its win panel")
check.equal(tap("LinkScene", "MENU_ACTION_GotoPage", "Mainmenu"), true, "the panel leads to the menu")
wait(1)
check.equal(scene(), "Mainmenu", "back in the menu")
check.equal(stored("SavedCash"), coins + 2000, "nothing more is paid on the way")
check.no_errors("Stadium")
