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

for _ = 1, 40 do
    bot.moveToward(6, -14, 1)
    wait(0.1)
    local x, _, z = bot.where()
    if math.abs(x - 6) + math.abs(z + 14) < 1 then break end
end
bot.stop()
wait(0.3)
local barrel = named("Barrel 1")
local bx, _, bz = position(barrel)
shoot(barrel, bx, 0.45, bz)
picture("downtown-blast")
check.eventually(1, function() return not alive(barrel) end, "the shot barrel blows up")
check.no_errors("Downtown")
