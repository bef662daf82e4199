-- Builds walks and runs. A planted foot moves back at exactly the ground's speed, so it never slides.
local clip = require("character.clips.clip")

local floor = clip.ankleHeight

local function addStep(keys, gait, side, start)
    local x = side == "Left" and -gait.width or gait.width
    local lift = side == "Right" and gait.limp or gait.lift
    local reach = gait.speed * gait.seconds * gait.stance
    local front, back = 0.42 * reach, -0.58 * reach
    local function place(at, y, z, pitch, straight)
        keys[#keys + 1] = {
            at = (start + at) % 1, straight = straight,
            [side .. "Ankle"] = { x, floor + y, z }, [side .. "Foot"] = { pitch, x * 50, 0 },
        }
    end
    local function inSwing(share)
        return gait.stance + share * (1 - gait.stance)
    end

    place(0, 0, front, -4, true)
    place(gait.stance * 0.65, 0, front - 0.65 * reach, 0, true)
    place(gait.stance, 0.07, back, 28)
    place(inSwing(0.25), 0.06 + lift, back - 0.3 * lift, 45 + 100 * lift)
    place(inSwing(0.62), 0.02 + 0.7 * lift, 0.1 * reach, 20)
    place(inSwing(0.88), 0.02 + 0.25 * lift, front + 0.25 * lift, -12)
end

local function addHips(keys, gait, start, sign)
    local lowered, lean = -gait.crouch, gait.lean or 0
    local overFoot = start + gait.stance / 2
    keys[#keys + 1] = { at = start, Hips = { lean, sign * 7, 0 } }
    keys[#keys + 1] = { at = overFoot, Shift = { -sign * (gait.sway or 0.01), lowered + gait.bob, 0 } }
    keys[#keys + 1] = { at = (overFoot + 0.25) % 1, Shift = { 0, lowered - gait.bob, 0 } }
end

--   speed, seconds  m/s, and the length of two steps
--   stance          the share of that time for which a foot is down
--   width, lift     metres from the middle to a foot, and how high it is raised (`limp`: the right one)
--   crouch, bob     metres by which the hips are lowered, and rise over the planted foot
--   lean, sway      degrees forward and metres sideways
-- `keys` pose the upper body; the left foot lands at 0 and the right at 0.5.
return function(gait, keys)
    addStep(keys, gait, "Left", 0)
    addStep(keys, gait, "Right", 0.5)
    addHips(keys, gait, 0, 1)
    addHips(keys, gait, 0.5, -1)
    return clip.loop(gait.seconds, keys, { 0, 0, gait.speed * gait.seconds })
end
