-- From a fresh save, a bot with the free pistol runs from beacon to beacon over the depot's yard, fighting off
-- the dead on the way, collects every supply in time, takes the video's reward and goes back to the menu.
local bot = require("bot")
local check = require("check")
local missions = require("missions")

load_scene("Depot")
wait(1)
check.equal(stored("SavedCash"), 0, "a fresh save")

local spread
for index = 1, 5 do
    if shown(named("Spread " .. index)) then
        check.equal(spread, nil, "one spread of supplies is out")
        spread = index
    end
end
check.equal(spread ~= nil, true, "a spread of supplies is out")

missions.Depot()

check.equal(bot.ending(), "Win", "every supply is found in time")
check.equal(text(named("Found")), "8", "the display counts them")
check.equal(time_scale(), 0, "a collection win stops the game")
check.equal(active(named("Death wrapper")), false, "no death panel can follow a win")
wait(0.5)
check.equal(rectangle(), true, "the win panel brings the rectangle back, though the game stands")
local coins = stored("SavedCash")
check.equal(coins >= 500 and (coins - 500) % 10 == 0, true, "10 a kill and 500 for the win, got " .. coins)

bot.claimAndLeave("Depot", check)
check.no_errors("Depot")
