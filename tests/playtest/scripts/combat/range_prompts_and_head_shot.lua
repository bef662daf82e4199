-- In the shipped "Range", by input actions alone: the pick-ups beside the start flash and offer themselves by
-- name, the low wall offers cover and Interact takes it, and a head shot on the target dummy shows its damage in
-- red, five times a body shot's.
local bot = require("bot")
local check = require("check")
local ground = require("vehicle_ground")
local picture = require("picture")

load_scene("Range")
wait(1.5)
local glow = instances("Zavtor.FX.GlowBlink", named("Range ammunition"))[1]
check.eventually(3, function() return get(glow, "EmissiveValue") == 1 end, "the ammunition flashes")
picture("range-glow")

ground.walk_to(3.2, -4.5)
check.equal(text(named("Prompt Text")), "[HOLD] TO PICK UP Ammunition", "it offers itself by name")
check.equal(shown(named("Prompt")), true, "the prompt shows")

ground.walk_to(-1, 6.1)
check.equal(text(named("Prompt Text")), "TO COVER", "the wall offers cover")
picture("range-to-cover")
ground.press("Interact")
wait(0.2)
check.equal(get("CoverController", "isCovering"), true, "Interact takes cover")
ground.walk_to(4.5, 6)
check.equal(get("CoverController", "isCovering"), false, "walking away leaves it")

local dummy = named("Target dummy")
local marker = "Zavtor.FX.HitMarkerEffect"
-- The place of one of the dummy's bones.
local function bone(part)
    for _, each in ipairs(instances("BodyPart", dummy)) do
        if name(each) == part then return position(each) end
    end
    error("the dummy has no " .. part)
end

-- Fires at a bone of the dummy until the marker shows a new hit, and gives its damage.
local function shoot(part)
    for _ = 1, 5 do
        for _ = 1, 60 do
            local x, y, z = bone(part)
            if bot.aimAt(x, y + (part == "Head" and 0.1 or 0), z) < 0.2 then break end
            wait(0.05)
        end
        wait(0.3) -- for the view to settle on its targets
        local before = get(marker, "HitDamagePosition")
        hold("Fire", 1)
        wait(0.05)
        hold("Fire", 0)
        wait(0.05)
        local after = get(marker, "HitDamagePosition")
        if after[1] ~= before[1] or after[2] ~= before[2] or after[3] ~= before[3] then
            return get(marker, "CurrentDamage")
        end
        wait(0.4)
    end
    return 0
end

-- Aimed down the sights, where the pistol's 25 a round spread least.
hold("Aim", 1)
check.near(shoot("Chest"), 25, 0.01, "a body shot does the pistol's damage")
check.equal(text(named("Hit Damage")), "25", "and shows it")
wait(1)
check.near(shoot("Head"), 125, 0.01, "a head shot does five times as much")
check.equal(text(named("Hit Damage")), "125", "and shows it")
hold("Aim", 0)
picture("range-head-shot")
check.no_errors("the prompts and the dummy")
