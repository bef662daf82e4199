-- Standing at ease: breathing, shifting weight and glancing about.
local clip = require("character.clips.clip")

local breathIn, breathOut = { -3, 0, 0 }, { 0.5, 0, 0 }

return clip.loop(8, {
    { LeftAnkle = { -0.14, clip.ankleHeight, 0.03 }, LeftFoot = { 0, -12, 0 },
        RightAnkle = { 0.14, clip.ankleHeight, -0.02 }, RightFoot = { 0, 14, 0 } },
    { at = 0, Shift = { 0.02, -0.014, 0 }, Hips = { 0, 3, 2 }, Spine = { 1, -2, -3 } },
    { at = 0.5, Shift = { -0.015, -0.016, 0 }, Hips = { 0, -2, -1.5 }, Spine = { 1, 2, 2.5 } },
    { at = 0, Chest = breathOut, LeftUpperArm = { 4, 8, -9 }, RightUpperArm = { 4, -8, 12 },
        LeftLowerArm = { -16, 0, 3 }, RightLowerArm = { -20, 0, -3 } },
    { at = 0.25, Chest = breathIn },
    { at = 0.5, Chest = breathOut, LeftUpperArm = { 6, 8, -12 }, RightUpperArm = { 6, -8, 9 },
        LeftLowerArm = { -22, 0, 3 }, RightLowerArm = { -15, 0, -3 } },
    { at = 0.75, Chest = breathIn },
    { at = 0.15, Head = { 0, 0, 1 } },
    { at = 0.25, Head = { -1, 12, 2 } },
    { at = 0.4, Head = { 0, 11, 0 } },
    { at = 0.5, Head = { 1, -1, -1 } },
    { at = 0.7, Head = { 1, -2, -2 } },
    { at = 0.8, Head = { -1, -9, -1 } },
    { at = 0.95, Head = { 0, -1, 1 } },
})
