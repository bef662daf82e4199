-- A player who stands still in any level falls to the dead: the death panel comes alone, nothing is paid for a
-- win, no later win or time-out takes its place, and its buttons lead on.
local bot = require("bot")
local check = require("check")

for _, level in ipairs({ "Downtown", "Depot", "Stadium" }) do
    load_scene(level)
    wait(1)
    for _ = 1, 200 * 4 do
        if bot.ending() then break end
        wait(0.25)
    end
    check.equal(bot.ending(), "Death", level .. ": the dead get the player")
    check.equal(stored("SavedCash"), 0, level .. ": nothing is paid")
    check.equal(time_scale(), 1, level .. ": death stops nothing")
    check.equal(active(named("Win wrapper")), false, level .. ": no win can follow")
    if named("Time-out wrapper") then
        check.equal(active(named("Time-out wrapper")), false, level .. ": no time-out can follow")
    else
        check.equal(active(named("Survival timer")), false, level .. ": the survival clock stops")
    end
    check.equal(shown(named("Touch controls")), false, level .. ": the touch controls make way for the panel")

    wait(200)
    check.equal(bot.ending(), "Death", level .. ": the death panel stays")
    check.equal(stored("SavedCash"), 0, level .. ": still nothing is paid")
    check.equal(tap("LinkScene", "MENU_ACTION_GotoPage", level), true, level .. ": the panel offers a retry")
    wait(1)
    check.equal(bot.ending(), nil, level .. ": the retry starts afresh")
    check.equal(tap("LinkScene", "MENU_ACTION_GotoPage", "Mainmenu"), true, level .. ": and leads to the menu")
    wait(1)
    check.equal(scene(), "Mainmenu", level .. ": back in the menu")
end
check.no_errors("lost to the dead")
