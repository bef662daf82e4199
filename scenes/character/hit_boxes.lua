-- Colliders for the bones, by joint. They are a little larger than the body, so that a near miss counts.
local function capsule(y, radius, height)
    return { "CapsuleCollider", center = { 0, y, 0 }, radius = radius, height = height }
end

local upperArm, lowerArm = capsule(-0.13, 0.075, 0.36), capsule(-0.17, 0.065, 0.4)
local upperLeg, lowerLeg = capsule(-0.21, 0.105, 0.52), capsule(-0.24, 0.09, 0.54)

return {
    Hips = { "BoxCollider", center = { 0, 0.04, 0 }, size = { 0.37, 0.34, 0.26 } },
    Chest = { "BoxCollider", center = { 0, 0.1, 0 }, size = { 0.4, 0.32, 0.28 } },
    Head = { "SphereCollider", center = { 0, 0.15, 0.01 }, radius = 0.175 },
    LeftUpperArm = upperArm,
    LeftLowerArm = lowerArm,
    RightUpperArm = upperArm,
    RightLowerArm = lowerArm,
    LeftUpperLeg = upperLeg,
    LeftLowerLeg = lowerLeg,
    RightUpperLeg = upperLeg,
    RightLowerLeg = lowerLeg,
}
