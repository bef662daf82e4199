-- What the upper body does with an item. Aimed guns point along z; the aim's own angle is added in play.
local clip = require("character.clips.clip")

local rest = clip.rest
local handling = { carry = {}, aim = {}, reload = {} }

-- Where the left fist takes hold, measured from the right one: items.models builds its weapons to match.
local cupped, foregrip, topHandle, hilt = { -0.035, -0.02, 0 }, { -0.01, 0.03, 0.25 }, { 0, 0.1, 0.22 }, { 0, -0.09, 0 }
local underBarrel, overHandle = { -15, 45, 50 }, { 20, 10, -85 }

local function carry(hold, fist, item, support, leftHand)
    handling.carry[hold] = clip.still({ RightFist = fist, RightHand = item, Support = support, LeftHand = leftHand })
end
carry("Pistol", { 0.06, 1.06, 0.34 }, { 38, -8, 0 }, cupped, { 0, 25, 0 })
carry("Rifle", { 0.13, 1.13, 0.22 }, { 20, -52, 0 }, foregrip, underBarrel)
carry("Heavy", { 0.2, 0.98, 0.14 }, { 6, -38, 0 }, topHandle, overHandle)
carry("Melee", { 0.12, 1.13, 0.3 }, { 12, -15, -24 }, hilt, { 0, 40, 0 })

-- The chest turns by `blade` degrees to bring the left shoulder forward; the head keeps looking ahead.
local function stance(blade, lean, pose)
    pose.Spine, pose.Chest = { lean, blade / 2, 0 }, { 0, blade / 2, 0 }
    pose.Neck, pose.Head = { 0, -blade / 2, 0 }, pose.Head or { -lean / 2, -blade / 2, 0 }
    return pose
end

local guard = stance(22, 5, {
    RightFist = { 0.2, 1.22, 0.3 }, RightHand = { 5, -10, -15 }, Support = hilt, LeftHand = { 0, 40, 0 },
})
local aims = {
    Pistol = stance(14, 4, { RightFist = { 0.14, 1.43, 0.52 }, Support = cupped, LeftHand = { 0, 28, 0 } }),
    Rifle = stance(40, 5, {
        RightFist = { 0.19, 1.37, 0.22 }, Support = foregrip, LeftHand = underBarrel,
        RightElbow = { 1, -0.8, -0.3 }, LeftElbow = { -0.3, -1, 0 }, Head = { 4, -20, -8 },
    }),
    Heavy = stance(42, -3, {
        RightFist = { 0.24, 1.05, 0.06 }, Support = topHandle, LeftHand = overHandle, LeftElbow = { -1, -0.3, 0.5 },
    }),
    Throwable = stance(35, 0, {
        RightFist = { 0.34, 1.56, -0.1 }, RightHand = { -70, 0, 0 }, RightElbow = { 1, -0.6, 0 },
        LeftFist = { -0.16, 1.34, 0.55 }, LeftHand = { 0, 0, -60 },
    }),
    Melee = guard,
}
for hold, pose in pairs(aims) do
    handling.aim[hold] = clip.still(pose)
end

-- The gun is tipped toward the face; the left hand pulls the magazine, fetches another and slaps it home.
local function reload(hold, blade, fist, item, grip, magazine)
    local pouch = { magazine[1] - 0.06, magazine[2] - 0.24, magazine[3] - 0.1 }
    local slapped = { fist[1], fist[2] + 0.035, fist[3] }
    handling.reload[hold] = clip.once(1.5, {
        stance(blade, 5, { RightFist = fist, RightHand = item, Support = grip, LeftHand = { 0, 50, 20 },
            Head = { 16, -blade / 2, 0 } }),
        { at = 0.18, Support = magazine },
        { at = 0.38, Support = pouch },
        { at = 0.5, Support = pouch },
        { at = 0.7, Support = magazine, RightFist = fist },
        { at = 0.76, Support = magazine, RightFist = slapped },
        { at = 1, Support = grip, RightFist = fist },
    })
end
reload("Pistol", 8, { 0.1, 1.28, 0.34 }, { -25, -25, 20 }, cupped, { 0, -0.1, -0.02 })
reload("Rifle", 20, { 0.17, 1.2, 0.22 }, { -20, -30, -18 }, foregrip, { 0, -0.07, 0.13 })
reload("Heavy", 25, { 0.22, 1.02, 0.12 }, { -14, -28, 0 }, topHandle, { -0.13, -0.02, 0.14 })

handling.throw = clip.once(0.7, {
    clip.at(0, aims.Throwable),
    stance(55, -8, { at = 0.25, RightFist = { 0.3, 1.6, -0.38 }, RightHand = { -110, 0, 0 } }),
    stance(-10, 8, { at = 0.45, RightFist = { 0.24, 1.72, 0.38 }, RightHand = { -35, 0, 0 },
        LeftFist = { -0.34, 1.15, 0.15 } }),
    stance(-35, 18, { at = 0.65, RightFist = { -0.02, 1.1, 0.55 }, RightHand = { 45, -25, 0 },
        LeftFist = { -0.3, 1.02, -0.15 }, LeftHand = { 60, 0, 0 } }),
    stance(-8, 5, { at = 1, RightFist = { 0.2, 0.98, 0.25 }, RightHand = { 55, 0, 0 } }),
})

-- A level cut from the right, and a chop from over the left shoulder. Both land at 0.45.
handling.slash = clip.once(0.6, {
    clip.at(0, guard),
    stance(62, 0, { at = 0.26, RightFist = { 0.38, 1.36, 0 }, RightHand = { 0, 55, -62 } }),
    stance(0, 12, { at = 0.45, RightFist = { 0.04, 1.22, 0.58 }, RightHand = { 35, -55, -85 } }),
    stance(-58, 12, { at = 0.66, RightFist = { -0.4, 1.12, 0.2 }, RightHand = { 35, -170, -95 } }),
    stance(-10, 6, { at = 1, RightFist = { 0.02, 1.15, 0.34 }, RightHand = { 15, -50, -20 } }),
})
handling.chop = clip.once(0.6, {
    clip.at(0, guard),
    stance(-28, -8, { at = 0.26, RightFist = { -0.14, 1.74, 0.16 }, RightHand = { -62, 0, 22 } }),
    stance(0, 14, { at = 0.45, RightFist = { 0.02, 1.32, 0.6 }, RightHand = { 68, 0, 8 } }),
    stance(30, 24, { at = 0.66, RightFist = { 0.2, 0.95, 0.42 }, RightHand = { 122, 32, 0 } }),
    clip.at(1, guard),
})

handling.pickUp = clip.once(0.6, {
    { LeftUpperArm = { -10, 0, -12 }, RightUpperArm = { 10, 0, 20 }, RightLowerArm = { -50, 0, 0 } },
    { at = 0, Spine = { 5, 0, 0 }, Chest = rest },
    { at = 0.45, Spine = { 38, 8, 0 }, Chest = { 22, 16, 0 }, LeftUpperArm = { -78, 0, 0 }, LeftLowerArm = rest },
    { at = 1, Spine = { 5, 0, 0 }, Chest = rest, LeftUpperArm = { -10, 0, -12 }, LeftLowerArm = { -80, 0, 0 } },
})

handling.equip = clip.once(0.22, {
    stance(16, 5, { RightFist = { 0.3, 0.98, 0 }, RightHand = { 70, 0, 0 }, LeftFist = { -0.12, 1.08, 0.26 } }),
})

-- Added to the aim.
handling.recoil = clip.once(0.16, {
    { at = 0, Chest = rest, Head = rest },
    { at = 0.2, Chest = { -3.5, 1.5, 0 }, Head = { 2, -1, 0 } },
    { at = 1, Chest = rest, Head = rest },
})

return handling
