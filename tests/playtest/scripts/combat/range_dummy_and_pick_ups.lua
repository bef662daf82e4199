-- In the shipped "Range", by input actions alone: the pick-ups beside the start flash and offer themselves by
-- name, and a head shot on the target dummy shows its damage in red, five times a body shot's.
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

local dummy = named("Target dummy")
local marker = "Zavtor.FX.HitMarkerEffect"
-- Fires at a height on the dummy until the marker shows a new hit, and gives its damage.
local function shoot(height)
    local x, y, z = position(dummy)
    for _ = 1, 5 do
        for _ = 1, 60 do
            if bot.aimAt(x, y + height, z) < 0.2 then break end
            wait(0.05)
        end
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

ground.walk_to(4.5, 6)
local body = shoot(1.15)
check.equal(body > 0 and body <= 50, true, "a body shot is no critical: " .. body)
wait(1)
local head = shoot(1.62)
check.near(head, 5 * body, 0.01, "a head shot does five times as much")
check.equal(text(named("Hit Damage")), tostring(math.floor(head)), "and shows its damage")
picture("range-head-shot")
check.no_errors("the dummy and the pick-ups")
