-- A player who fights but leaves the mission undone runs out of time: the time-out panel comes alone, the kills
-- are paid and the win is not, the player is out of the fight, and the panel leads on.
local bot = require("bot")
local check = require("check")

local function timedOut(level, seconds, roam, reach)
    local before = stored("SavedCash")
    load_scene(level)
    wait(1)
    bot.play(seconds + 5, bot.ending, roam, reach or 26)
    check.equal(bot.ending(), "Time-out", level .. ": the clock runs out")
    check.equal(text(named("Clock")), "00 : 00", level .. ": at nought")
    check.equal(time_scale(), 1, level .. ": a time-out stops nothing")
    check.equal(active(named("Death wrapper")), false, level .. ": no death can follow")
    check.equal(active(named("Win wrapper")), true, level .. ": a last kill could still win")
    check.equal(get(instances("Health", bot.player())[1], "takesDamage"), false, level .. ": out of harm's way")
    local paid = stored("SavedCash") - before
    check.equal(paid < 500 and paid % 10 == 0, true, level .. ": kills are paid and no win, got " .. paid)
    check.eventually(1, function() return advert() == "interstitial" end, level .. ": an advert follows the panel")
    finish_advert(false)
    wait(10)
    check.equal(bot.ending(), "Time-out", level .. ": the time-out panel stays")
    check.equal(advert(), nil, level .. ": one advert only")
    check.equal(tap("LinkScene", "MENU_ACTION_GotoPage", "Mainmenu"), true, level .. ": the panel leads on")
    wait(1)
    check.equal(scene(), "Mainmenu", level .. ": back in the menu")
end

-- A player who has bought every character level, so that the dead wear the bot down but never end the try
-- before the clock does, on any processor: the menu's restorer hands the levels' hit points to the missions.
local prices = { 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000 }
for level, price in ipairs(prices) do store("Level" .. level, price) end
load_scene("Mainmenu")
wait(1)

-- In the depot it fights off the dead and never looks for a supply, in sportswear, so that the rig that the
-- time-out takes out of the fight is the second one.
store("Clothes", 131)
timedOut("Depot", 180, function()
    if bot.restock(6) then return end
    hold("Run", 0)
    hold("Move", 0, 0)
end)

store("Clothes", 0)

-- Downtown it kills all but one, then stops fighting and runs laps round the hotel until the clock runs out.
local laps = { { -10, 10 }, { -10, 38 }, { -38, 38 }, { -38, 10 } }
local leg = 1
timedOut("Downtown", 150, function(clock)
    if bot.restock(6) then return end
    local px, _, pz = bot.where()
    if math.abs(px - laps[leg][1]) + math.abs(pz - laps[leg][2]) < 2.5 then leg = leg % #laps + 1 end
    bot.runToward(laps[leg][1], laps[leg][2], clock)
end, function()
    return get("_WinOnKills", "Score") < 11 and 26 or 0
end)

check.no_errors("lost to the clock")
