-- From a fresh save, a bot with the free pistol clears Downtown before the clock runs out, takes the video's
-- reward and goes back to the menu. Each kill pays 10 and the win 500.
local bot = require("bot")
local check = require("check")
local missions = require("missions")

load_scene("Downtown")
wait(1)
check.equal(stored("SavedCash"), 0, "a fresh save")

missions.Downtown()

check.equal(bot.ending(), "Win", "the kills are made in time")
check.equal(time_scale(), 0, "a kill win stops the game")
check.equal(shown(named("Time-out wrapper")), true, "the time-out waits behind the win")
check.equal(active(named("Death wrapper")), false, "no death panel can follow a win")
wait(0.5)
check.equal(rectangle(), true, "the win panel brings the rectangle back, though the game stands")
check.equal(get(instances("Health", bot.player())[1], "takesDamage"), false, "the player is out of harm's way")
local kills = get("_WinOnKills", "Score")
check.equal(kills >= 12, true, "twelve kills or more")
check.equal(stored("SavedCash"), 10 * kills + 500, "10 a kill and 500 for the win")

bot.claimAndLeave("Downtown", check)
check.no_errors("Downtown")
