-- What the living do with their whole body.
local clip = require("character.clips.clip")
local gait = require("character.clips.gait")

local rest, floor = clip.rest, clip.ankleHeight
local movement = {}

-- Each arm swings with the opposite leg, while the chest turns against the hips and the head stays level.
local function swingingArms(swing, elbow, lean)
    local function half(at, sign)
        return {
            at = at, Spine = { lean, -sign * 6, 0 }, Chest = { 0, -sign * (2 + swing / 5), 0 },
            Head = { -lean * 1.3, sign * (1 + swing / 5), 0 },
            LeftUpperArm = { 8 + sign * swing, 10, -10 }, LeftLowerArm = { -elbow + sign * 14, 0, 0 },
            RightUpperArm = { 8 - sign * swing, -10, 10 }, RightLowerArm = { -elbow - sign * 14, 0, 0 },
        }
    end
    return { half(0, 1), half(0.5, -1) }
end

movement.walk = gait(
    { speed = 1.3, seconds = 0.95, stance = 0.56, width = 0.09, lift = 0.07, crouch = 0.04, bob = 0.018 },
    swingingArms(20, 24, 2))
movement.jog = gait(
    { speed = 2.8, seconds = 0.7, stance = 0.36, width = 0.08, lift = 0.2, crouch = 0.055, bob = -0.022, lean = 4 },
    swingingArms(32, 75, 4))
movement.run = gait(
    { speed = 5, seconds = 0.6, stance = 0.25, width = 0.07, lift = 0.36, crouch = 0.06, bob = -0.03, lean = 9 },
    swingingArms(52, 88, 7))

local function crouching(at, shift)
    return {
        at = at, Shift = { 0, shift, -0.1 }, Hips = { 22, 10, 0 }, Spine = { 8, -5, 0 }, Chest = { 4, -5, 0 },
        Head = { -28, 0, 0 }, LeftUpperArm = { -35, 0, -12 }, LeftLowerArm = { -65, 0, 0 },
        RightUpperArm = { -25, 0, 14 }, RightLowerArm = { -70, 0, 0 },
        LeftAnkle = { -0.16, floor, 0.14 }, LeftFoot = { 0, -10, 0 },
        RightAnkle = { 0.16, floor + 0.07, -0.22 }, RightFoot = { 30, 18, 0 },
    }
end
movement.crouch = clip.loop(3, { crouching(0, -0.44), crouching(0.5, -0.425) })
movement.sneak = gait(
    { speed = 1.4, seconds = 0.85, stance = 0.56, width = 0.13, lift = 0.06, crouch = 0.36, bob = 0.01, lean = 16 },
    swingingArms(12, 80, 16))

-- Its travel is a leap forward, which only a character that its animation moves takes; others jump on the spot.
movement.jump = clip.once(0.35, {
    { at = 0, Spine = { 10, 0, 0 }, LeftUpperLeg = { -15, 0, 0 }, LeftLowerLeg = { 25, 0, 0 },
        RightUpperLeg = { 5, 0, 0 }, RightLowerLeg = { 15, 0, 0 }, RightFoot = { 40, 0, 0 },
        LeftUpperArm = { 20, 0, -15 }, RightUpperArm = { -10, 0, 15 } },
    { at = 1, Spine = { 4, 0, 0 }, LeftUpperLeg = { -70, 0, -4 }, LeftLowerLeg = { 95, 0, 0 },
        RightUpperLeg = { 8, 0, 4 }, RightLowerLeg = { 60, 0, 0 }, LeftFoot = { 20, 0, 0 },
        LeftUpperArm = { 35, 0, -30 }, RightUpperArm = { -55, 0, 25 },
        LeftLowerArm = { -50, 0, 0 }, RightLowerArm = { -70, 0, 0 } },
}, { 0, 0, 1.4 })

movement.fall = clip.loop(0.9, {
    { Spine = { 8, 0, 0 }, LeftFoot = { 15, 0, 0 }, RightFoot = { 25, 0, 0 },
        LeftLowerArm = { -40, 0, 0 }, RightLowerArm = { -45, 0, 0 } },
    { at = 0, LeftUpperLeg = { -42, 0, -6 }, LeftLowerLeg = { 55, 0, 0 }, RightUpperLeg = { -4, 0, 6 },
        RightLowerLeg = { 45, 0, 0 }, LeftUpperArm = { 5, 0, -50 }, RightUpperArm = { -20, 0, 42 } },
    { at = 0.5, LeftUpperLeg = { -30, 0, -6 }, LeftLowerLeg = { 42, 0, 0 }, RightUpperLeg = { -14, 0, 6 },
        RightLowerLeg = { 55, 0, 0 }, LeftUpperArm = { -12, 0, -42 }, RightUpperArm = { -5, 0, 52 } },
})

-- Curled up by `share`, 0..1.
local function tucked(at, share)
    local thigh, shin, back = { -115 * share, 0, 0 }, { 130 * share, 0, 0 }, { 32 * share, 0, 0 }
    local forearm = { -20 - 80 * share, 0, 0 }
    return {
        at = at, Spine = back, Chest = back, Head = back, LeftUpperLeg = thigh, RightUpperLeg = thigh,
        LeftLowerLeg = shin, RightLowerLeg = shin, LeftLowerArm = forearm, RightLowerArm = forearm,
        LeftUpperArm = { -65 * share, 0, -18 }, RightUpperArm = { -65 * share, 0, 18 },
    }
end
movement.roll = clip.once(0.7, {
    tucked(0, 0.35), tucked(0.18, 0.65), tucked(0.35, 1), tucked(0.75, 1), tucked(1, 0.35),
    { at = 0, Hips = { 25, 0, 0 }, Shift = { 0, -0.08, 0 } },
    { at = 0.18, Hips = { 90, 0, 0 }, Shift = { 0, -0.2, -0.1 } },
    { at = 0.35, Hips = { 175, 0, 0 }, Shift = { 0, -0.34, 0.1 } },
    { at = 0.55, Hips = { 265, 0, 0 }, Shift = { 0, -0.76, 0.15 } },
    { at = 0.75, Hips = { 345, 0, 0 }, Shift = { 0, -0.6, -0.1 } },
    { at = 1, Hips = { 368, 0, 0 }, Shift = { 0, -0.08, 0 } },
}, { 0, 0, 3.2 })

movement.dash = clip.once(0.4, {
    { at = 0, Shift = { 0, -0.15, 0 }, Hips = { 18, 0, 0 }, RightAnkle = { 0.1, 0.15, -0.3 } },
    { at = 0.3, Shift = { 0, -0.22, 0.05 }, Hips = { 38, 10, 0 }, Spine = { 8, -5, 0 }, Head = { -36, -5, 0 },
        LeftAnkle = { -0.1, 0.24, 0.2 }, LeftFoot = { 25, 0, 0 },
        RightAnkle = { 0.1, 0.3, -0.62 }, RightFoot = { 85, 0, 0 },
        LeftUpperArm = { 48, 0, -22 }, RightUpperArm = { 48, 0, 22 },
        LeftLowerArm = { -15, 0, 0 }, RightLowerArm = { -15, 0, 0 } },
    { at = 1, Shift = { 0, -0.18, 0 }, Hips = { 24, 5, 0 }, LeftAnkle = { -0.1, 0.1, 0.3 }, LeftFoot = rest },
})

movement.seated = clip.still({
    Shift = { 0, -0.44, 0 }, Hips = { -4, 0, 0 }, Spine = { 8, 0, 0 }, Head = { -4, 0, 0 },
    LeftAnkle = { -0.14, 0.14, 0.55 }, RightAnkle = { 0.14, 0.14, 0.55 },
    LeftFist = { -0.18, 0.8, 0.42 }, RightFist = { 0.18, 0.8, 0.42 },
})

return movement
