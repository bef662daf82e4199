-- Two presses of Run 0.3 s apart dash the player forward; a dash asked for during the cool-down does
-- nothing, and presses 0.5 s apart are no double press.
local check = require("check")
local ground = require("combat_ground")

local function pressRun()
    hold("Run", 1)
    wait(0)
    hold("Run", 0)
end

local function forward()
    local _, _, z = position(named("Player"))
    return z
end

ground()
set_position(named("Player"), -12, 0, -12)
wait(0.3)

local start = forward()
pressRun()
wait(0.3)
pressRun()
check.equal(get("ZvDashSkill", "isPlaying"), true, "a double press dashes")
wait(0.5)
local dashed = forward() - start
print("dashed", dashed)
-- 12 m/s for 0.3 s is 3.6 m, and the body slides on a little as the player takes over again.
check.equal(dashed > 3.4 and dashed < 5.5, true, "a dash covers its distance: " .. dashed)
check.equal(get("ZvDashSkill", "CanDash"), false, "it cools down")

pressRun()
wait(0.2)
pressRun()
check.equal(get("ZvDashSkill", "isPlaying"), false, "no dash while cooling down")

wait(1)
check.equal(get("ZvDashSkill", "CanDash"), true, "ready again a second after the dash")
pressRun()
wait(0.5)
pressRun()
wait(0.1)
check.equal(get("ZvDashSkill", "isPlaying"), false, "presses 0.5 s apart are two single presses")
pressRun()
check.equal(get("ZvDashSkill", "isPlaying"), true, "the second press opened a new window")
check.no_errors("the dashes")
