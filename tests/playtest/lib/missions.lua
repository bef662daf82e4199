-- How the bot wins each mission with the free pistol: the missions' own playtests play them by name, and
-- `missions.win()` plays whichever is on show, as the loading screen drew it, to its end panel.
local bot = require("bot")

local missions = {}

-- Walks up the road toward the crossroads and fights whatever comes, restocking when the pistol runs low.
function missions.Downtown()
    bot.play(150, bot.ending, function()
        if bot.restock(6) then return end
        hold("Run", 0)
        bot.moveToward(0, 10, 0.5)
    end)
end

-- Runs from beacon to beacon of the spread that is out, fighting off the dead on the way; when a container is in
-- the way it steps aside for a moment.
function missions.Depot()
    local spread
    for index = 1, 5 do
        if shown(named("Spread " .. index)) then spread = index end
    end
    bot.play(180, bot.ending, function(clock)
        if bot.restock(6) then return end
        local _, x, z = bot.nearestOf("Supply " .. spread .. ".", 8)
        if x then bot.runToward(x, z, clock) end
    end, 16)
end

-- Keeps moving round the centre circle, and goes for first aid when hurt.
function missions.Stadium()
    bot.play(130, bot.ending, function(clock)
        if bot.restock(12) then return end
        local health = get(instances("Health", bot.player())[1], "current")
        local kit, x, z = bot.nearestOf("First aid ", 3)
        if kit and health < 250 then
            hold("Run", 1)
            return bot.moveToward(x, z, 1)
        end
        hold("Run", 0)
        bot.moveToward(8 * math.sin(clock / 4), 8 * math.cos(clock / 4), 0.6)
    end, 30)
end

-- Plays the mission on show until an end panel comes, and says which.
function missions.win()
    missions[scene()]()
    return bot.ending()
end

return missions
