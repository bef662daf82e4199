-- What a player meets at the start of "Downtown": the objective and its count come up with the display, the
-- pick-ups flash, the feet sound on the road, and behind the first roadblock "TO COVER" shows and Interact takes
-- cover there.
local bot = require("bot")
local check = require("check")
local picture = require("picture")

load_scene("Downtown")
wait(0)
check.equal(active(named("Objective")), true, "the objective is switched on at the start")
check.equal(active(named("Progress")), true, "and so is its count")
check.equal(shown(named("Objective")), false, "but waits for the display")
check.eventually(1, function() return shown(named("Display")) end, "the display comes up")
check.equal(shown(named("Objective")), true, "with the objective")
check.equal(shown(named("Progress")), true, "and its count")

-- Each pick-up flashes for a moment every two seconds, and is dark between.
local glow = instances("Zavtor.FX.GlowBlink", named("Ammunition 1"))[1]
local brightest, darkest = 0, 1
for _ = 1, 150 do
    wait(0)
    brightest = math.max(brightest, get(glow, "EmissiveValue"))
    darkest = math.min(darkest, get(glow, "EmissiveValue"))
end
check.equal(brightest, 1, "the ammunition flashes")
check.equal(darkest, 0, "and goes dark again")

-- From the start to the back of the roadblock, which faces the way the dead come.
local function walkTo(x, z)
    for _ = 1, 200 do
        local px, _, pz = bot.where()
        if math.abs(px - x) + math.abs(pz - z) < 0.4 then break end
        bot.moveToward(x, z, 1)
        wait(0.05)
    end
    bot.stop()
end

local steps = get("Footsteps", "stepsPlayed")
local prompt, label = named("Prompt"), named("Prompt Text")
walkTo(-2.5, -22)
check.equal(get("Footsteps", "stepsPlayed") > steps, true, "the feet sound on the way")
check.eventually(1, function() return shown(prompt) and text(label) == "TO COVER" end, "the roadblock offers cover")
picture("downtown_cover")

hold("Interact", 1)
wait(0)
hold("Interact", 0)
wait(0.2)
check.equal(get("CoverController", "isCovering"), true, "Interact takes cover")
check.equal(shown(prompt) and text(label) == "TO COVER", false, "the offer goes once taken")

walkTo(-2.5, -26)
check.equal(get("CoverController", "isCovering"), false, "walking off leaves cover")
check.no_errors("the start downtown")
