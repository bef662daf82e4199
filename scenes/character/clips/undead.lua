-- How zombies move. A posture is the upper body at two moments, between which it lolls.
local clip = require("character.clips.clip")
local gait = require("character.clips.gait")

local undead = {}

local hangingHand, claw = { 35, 0, 0 }, { 0, 0, -25 }

undead.postures = {
    reaching = {
        { Spine = { 10, -4, 5 }, Chest = { 12, -6, 2 }, Neck = { 12, 0, 0 }, Head = { -26, 6, -16 },
            LeftUpperArm = { -98, 4, 0 }, LeftLowerArm = { -14, 0, 0 }, LeftHand = { 0, -80, 30 },
            RightUpperArm = { -108, 10, 0 }, RightLowerArm = { -8, 0, 0 }, RightHand = { 0, 80, -30 } },
        { Spine = { 13, 4, -3 }, Chest = { 12, 6, -2 }, Head = { -22, -4, -6 },
            LeftUpperArm = { -112, -10, 0 }, RightUpperArm = { -94, -4, 0 } },
    },
    dragging = {
        { Spine = { 14, -10, -7 }, Chest = { 14, -8, -8 }, Neck = { 16, 0, 0 }, Head = { -34, 14, 26 },
            LeftUpperArm = { -88, 14, -6 }, LeftLowerArm = { -42, 0, 0 }, LeftHand = hangingHand,
            RightUpperArm = { -38, 0, 22 }, RightLowerArm = { -8, 0, 0 } },
        { Spine = { 18, 2, -2 }, Chest = { 16, 0, -8 }, Head = { -36, 2, 14 },
            LeftUpperArm = { -104, 0, -6 }, RightUpperArm = { -12, 0, 18 } },
    },
    prowling = {
        { Spine = { 18, -8, 0 }, Chest = { 14, -8, 0 }, Neck = { 6, 0, 0 }, Head = { -42, 10, 8 },
            LeftUpperArm = { 5, 0, -32 }, LeftLowerArm = { -55, 0, 0 },
            RightUpperArm = { -62, 0, 30 }, RightLowerArm = { -70, 0, 0 }, RightHand = claw },
        { Spine = { 20, 8, 0 }, Chest = { 14, 8, 0 }, Head = { -42, -10, -8 },
            LeftUpperArm = { -62, 0, -30 }, LeftLowerArm = { -70, 0, 0 },
            RightUpperArm = { 5, 0, 32 }, RightLowerArm = { -55, 0, 0 } },
    },
    hulking = {
        { Spine = { 8, -8, 4 }, Chest = { 14, -8, 3 }, Neck = { 26, 0, 0 }, Head = { -44, 10, -4 },
            LeftUpperArm = { -8, 12, -26 }, LeftLowerArm = { -28, 0, 8 },
            RightUpperArm = { -40, -12, 26 }, RightLowerArm = { -42, 0, -8 } },
        { Spine = { 8, 8, -4 }, Chest = { 14, 8, -3 }, Head = { -44, -10, 4 },
            LeftUpperArm = { -40, 12, -26 }, LeftLowerArm = { -42, 0, 8 },
            RightUpperArm = { -8, -12, 26 }, RightLowerArm = { -28, 0, -8 } },
    },
}

local function lolling(posture)
    return { clip.at(0.08, posture[1]), clip.at(0.58, posture[2]) }
end

-- Standing, shambling and running in one posture, slowest first.
function undead.gaits(posture)
    local swaying = lolling(posture)
    swaying[3] = { at = 0, Shift = { -0.03, -0.05, 0 }, LeftFoot = { 0, 8, 0 }, RightFoot = { 0, 22, 0 },
        LeftAnkle = { -0.14, clip.ankleHeight, 0.1 }, RightAnkle = { 0.15, clip.ankleHeight, -0.1 } }
    swaying[4] = { at = 0.5, Shift = { 0.03, -0.065, 0.02 } }
    return {
        clip.loop(3.6, swaying),
        gait({ speed = 1.1, seconds = 1.05, stance = 0.6, width = 0.12, lift = 0.1, limp = 0, crouch = 0.075,
            bob = 0.02, sway = 0.045 }, lolling(posture)),
        gait({ speed = 3.4, seconds = 0.66, stance = 0.33, width = 0.11, lift = 0.26, limp = 0.17, crouch = 0.09,
            bob = -0.028, sway = 0.025, lean = 8 }, lolling(posture)),
    }
end

-- Rears up for long enough to be dodged, then brings both arms down. The blow lands at 0.6.
local reared = {
    Spine = { -10, 8, 0 }, Chest = { -10, 10, 0 }, Head = { 4, -14, 0 },
    LeftUpperArm = { -140, -25, -20 }, LeftLowerArm = { -45, 0, 0 },
    RightUpperArm = { -165, 25, 20 }, RightLowerArm = { -55, 0, 0 },
}
undead.attack = clip.once(0.8, {
    { at = 0, Spine = { 10, 0, 0 }, Chest = { 10, 0, 0 }, LeftUpperArm = { -80, 0, 0 }, RightUpperArm = { -80, 0, 0 } },
    clip.at(0.36, reared),
    clip.at(0.48, reared),
    { at = 0.6, Spine = { 26, -8, 0 }, Chest = { 16, -10, 0 }, Head = { -32, 14, 0 },
        LeftUpperArm = { -112, 14, 0 }, LeftLowerArm = { -12, 0, 0 },
        RightUpperArm = { -118, -4, 0 }, RightLowerArm = { -10, 0, 0 } },
    { at = 0.76, Spine = { 32, -10, 0 }, LeftUpperArm = { -62, 20, 0 }, RightUpperArm = { -58, -22, 0 } },
    { at = 1, Spine = { 14, 0, 0 }, Chest = { 12, 0, 0 }, Head = { -20, 0, 0 } },
})

return undead
