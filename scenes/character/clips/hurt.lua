-- Being hit, falling and getting up again, for the living and the undead alike.
local clip = require("character.clips.clip")

local rest, floor = clip.rest, clip.ankleHeight
local hurt = {}

local unmoved = { Spine = rest, Chest = rest, Head = rest, LeftUpperArm = rest, RightUpperArm = rest }

-- Added to whatever else the body is doing.
hurt.flinch = clip.once(0.35, {
    clip.at(0, unmoved),
    { at = 0.22, Spine = { -9, 5, 2 }, Chest = { -11, 8, 3 }, Head = { -20, -8, 6 },
        LeftUpperArm = { 6, 0, -8 }, RightUpperArm = { 6, 0, 8 } },
    clip.at(1, unmoved),
})

local standing = {
    Shift = { 0, -0.03, 0 }, Hips = rest, Spine = rest, Chest = rest, Head = rest, LeftFoot = rest,
    RightFoot = rest, LeftAnkle = { -0.13, floor, 0 }, RightAnkle = { 0.13, floor, 0 },
    LeftUpperArm = { 0, 0, -12 }, RightUpperArm = { 0, 0, 12 }, LeftLowerArm = rest, RightLowerArm = rest,
}
local onBack = {
    Shift = { 0, -0.82, -0.45 }, Hips = { -90, 0, 0 }, Spine = rest, Chest = { 3, 0, 4 }, Head = { 6, 40, 0 },
    LeftAnkle = { -0.26, 0.08, 0.37 }, LeftFoot = { -60, -35, 0 },
    RightAnkle = { 0.2, 0.08, 0.24 }, RightFoot = { -35, 30, 0 },
    LeftUpperArm = { 10, 0, -50 }, LeftLowerArm = { -5, 0, 20 },
    RightUpperArm = { 4, 0, 105 }, RightLowerArm = { 0, 0, 35 },
}

hurt.fallBack = clip.once(0.95, {
    clip.at(0, standing),
    { at = 0.2, Shift = { 0, -0.08, -0.1 }, Hips = { -10, 8, 0 }, Chest = { -18, 8, 0 }, Head = { -25, 0, 0 },
        LeftUpperArm = { -50, 0, -35 }, RightUpperArm = { -70, 0, 30 }, RightLowerArm = { -40, 0, 0 } },
    { at = 0.45, Shift = { 0, -0.42, -0.32 }, Hips = { -38, 6, 0 }, Chest = { 12, 0, 0 }, Head = { 20, 0, 0 },
        LeftAnkle = { -0.14, floor, 0.05 }, RightAnkle = { 0.14, floor, 0 }, RightFoot = rest,
        LeftUpperArm = { -70, 0, -45 }, RightUpperArm = { -90, 0, 50 } },
    { at = 0.68, Shift = { 0, -0.82, -0.43 }, Hips = { -88, 0, 0 }, Head = { 10, 5, 0 },
        LeftAnkle = { -0.22, 0.26, 0.32 }, RightAnkle = { 0.18, 0.16, 0.2 }, LeftUpperArm = { -15, 0, -50 } },
    { at = 0.8, Shift = { 0, -0.78, -0.45 }, Hips = { -84, 0, 0 } },
    clip.at(1, onBack),
})

hurt.fallForward = clip.once(1.1, {
    clip.at(0, standing),
    { at = 0.18, Chest = { -16, -8, 0 }, Head = { -28, 0, 8 }, Hips = { -4, 0, 0 },
        LeftUpperArm = { 10, 0, -35 }, RightUpperArm = { 10, 0, 30 } },
    { at = 0.48, Shift = { 0, -0.42, 0.12 }, Hips = { 14, 0, 4 }, Chest = { 8, 0, 0 }, Head = { 22, 0, 0 },
        LeftAnkle = { -0.13, 0.14, -0.25 }, RightAnkle = { 0.13, 0.14, -0.25 },
        LeftFoot = { 70, 0, 0 }, RightFoot = { 70, 0, 0 }, LeftUpperArm = { -15, 0, -15 } },
    { at = 0.78, Shift = { 0, -0.81, 0.48 }, Hips = { 90, 0, 0 }, Chest = { -4, 0, 0 }, Head = { -20, -20, 0 } },
    { at = 0.88, Shift = { 0, -0.78, 0.5 }, Hips = { 86, 0, 0 } },
    { at = 1, Shift = { 0, -0.81, 0.5 }, Hips = { 90, 0, 0 }, Head = { -6, -65, 0 },
        LeftAnkle = { -0.22, 0.09, -0.35 }, RightAnkle = { 0.16, 0.09, -0.36 },
        LeftFoot = { 150, 20, 0 }, RightFoot = { 150, -15, 0 },
        LeftUpperArm = { -4, 0, -115 }, LeftLowerArm = { 0, 0, -40 }, RightUpperArm = { -8, 0, 28 } },
})

hurt.getUp = clip.once(0.9, {
    clip.at(0, onBack),
    { at = 0.35, Shift = { 0, -0.78, -0.4 }, Hips = { -25, 0, 0 }, Chest = { 25, 0, 0 }, Head = { 10, 0, 0 },
        LeftAnkle = { -0.15, floor, 0.08 }, RightAnkle = { 0.15, floor, 0 }, LeftFoot = rest, RightFoot = rest,
        LeftUpperArm = { 25, 0, -25 }, RightUpperArm = { 25, 0, 25 } },
    { at = 0.68, Shift = { 0, -0.42, -0.18 }, Hips = { 35, 0, 0 }, Head = { -25, 0, 0 },
        LeftUpperArm = { -50, 0, -15 }, RightUpperArm = { -50, 0, 15 } },
    clip.at(1, standing),
})

return hurt
