-- In the shipped "Downtown", the player shoots the crate on the pavement by the start, which breaks, and then the
-- barrel by the burnt car, which blows up; neither stands in the road.
local bot = require("bot")
local check = require("check")
local picture = require("picture")

load_scene("Downtown")
wait(1)

local function shoot(target, x, y, z)
    for _ = 1, 30 do
        if bot.aimAt(x, y, z) < 0.5 then break end
        wait(0.05)
    end
    wait(0.2)
    picture("downtown-" .. string.lower(name(target)):gsub(" ", "-"))
    for _ = 1, 4 do
        if not alive(target) then break end
        bot.aimAt(x, y, z)
        hold("Fire", 1)
        wait(0.1)
        hold("Fire", 0)
        wait(0.3)
    end
end

local crate = named("Crate 1")
local cx, _, cz = position(crate)
shoot(crate, cx, 0.6, cz)
check.eventually(1, function() return not alive(crate) end, "the shot crate breaks")
check.equal(#tagged("Broken") >= 1, true, "into pieces")

-- The dead come for the player meanwhile, and the pistol's rounds spread: it fights off any that comes close,
-- goes up to about 7 m from the barrel, and shoots until the barrel goes.
local barrel = named("Barrel 1")
local bx, _, bz = position(barrel)
local function clearAround()
    bot.play(20, function()
        local nearest = bot.enemies()[1]
        return not nearest or nearest.distance > 8
    end, function() hold("Move", 0, 0) end, 8)
end

local clock, pictured = 0, false
while alive(barrel) and clock < 40 do
    clearAround()
    local px, _, pz = bot.where()
    if math.sqrt((bx - px) ^ 2 + (bz - pz) ^ 2) > 7.5 then
        bot.runToward(bx, bz - 6.5, clock)
        wait(0.1)
        clock = clock + 0.1
    else
        bot.stop()
        if not pictured then
            shoot(barrel, bx, 0.45, bz)
            pictured = true
        else
            bot.aimAt(bx, 0.45, bz)
            wait(0.1)
            hold("Fire", 1)
            wait(0.1)
            hold("Fire", 0)
            wait(0.3)
        end
        clock = clock + 1
    end
end
bot.stop()
picture("downtown-blast")
check.eventually(1, function() return not alive(barrel) end, "the shot barrel blows up")
check.no_errors("Downtown")
