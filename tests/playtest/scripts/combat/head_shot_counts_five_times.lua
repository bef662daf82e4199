-- Aimed by the right stick at the dummy's chest and then at its head, the pistol does its 25 and then five
-- times that; the hit marker shows both, the head shot in the critical colour.
local check = require("check")
local picture = require("picture")
local ground = require("combat_ground")

local function shootWithStickAimedAt(upOffset)
    ground({ { '"Zavtor.ActionScripts.AimOnRightJoystickDirection", Enabled = false',
        '"Zavtor.ActionScripts.AimOnRightJoystickDirection", DistanceFromCenter = 4.9, UpOffset = ' .. upOffset } })
    set_position(named("Player"), -8.2, 0, -9)
    wait(0.3)
    -- A flick of the stick: the aim keeps its direction once it is let go.
    hold("Look", 0, 1)
    wait(0)
    hold("Look", 0)
    wait(0.3)
    hold("Fire", 1)
    wait(0.1)
    hold("Fire", 0)
    return get("Zavtor.FX.HitMarkerEffect", "CurrentDamage")
end

check.equal(shootWithStickAimedAt(-0.15), 25, "a chest shot")
local chest = text(named("Hit Damage"))
check.equal(shootWithStickAimedAt(0.17), 125, "a head shot")
picture("head_shot_marker")
check.equal(text(named("Hit Damage")), "125", "the marker shows the head shot's damage")
check.equal(chest, "25", "and showed the chest shot's")
check.no_errors("the shots")
