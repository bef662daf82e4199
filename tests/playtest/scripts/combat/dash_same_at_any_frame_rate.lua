-- A dash, by a double press of Run, covers the same ground at 30, 60 and 144 frames a second: 12 m/s for its
-- 0.3 s, and the slide as the player's own steps take over again.
local check = require("check")
local ground = require("combat_ground")

local function pressRun()
    hold("Run", 1)
    wait(0)
    hold("Run", 0)
end

local function dashFrom(rate)
    frame_rate(rate)
    ground()
    set_position(named("Player"), -12, 0, -12)
    wait(0.5)
    local _, _, start = position(named("Player"))
    pressRun()
    wait(0.2)
    pressRun()
    check.equal(get("ZvDashSkill", "isPlaying"), true, "a double press dashes at " .. rate)
    wait(1.65)
    local _, _, stop = position(named("Player"))
    return stop - start
end

local distances = {}
for _, rate in ipairs({ 30, 60, 144 }) do distances[#distances + 1] = { rate, dashFrom(rate) } end
-- 3.6 m at 12 m/s, then about 2 m to slow down from it at 35 m/s².
local first = distances[1][2]
check.near(first, 5.61, 0.1, "ground covered at 30 frames a second")
for _, entry in ipairs(distances) do
    print(("%d frames a second: %.3f m"):format(entry[1], entry[2]))
    check.near(entry[2] / first, 1, 0.03, "the same ground at " .. entry[1] .. " frames a second")
end
check.no_errors("the dashes")
