-- The humanoid skeleton: 1.8 m tall, standing on the origin and facing z. Every joint is an object.
local layers = require("common.layers")

local skeleton = {}

-- Where each joint sits in its parent. Limbs are given for the right side.
local offsets = {
    hips = { 0, 0.94, 0 },
    spine = { 0, 0.08, 0 },
    chest = { 0, 0.18, 0 },
    neck = { 0, 0.24, 0 },
    head = { 0, 0.06, 0 },
    upperArm = { 0.205, 0.18, 0 },
    lowerArm = { 0, -0.28, 0 },
    hand = { 0, -0.25, 0 },
    grip = { 0, -0.065, 0 },
    upperLeg = { 0.095, -0.04, 0 },
    lowerLeg = { 0, -0.42, 0 },
    foot = { 0, -0.40, 0 },
}
skeleton.offsets = offsets

local gripRotation = { 90, 0, 0 }

local function onSide(side, offset)
    return side == "Left" and { -offset[1], offset[2], offset[3] } or offset
end

-- Returns the object "Skeleton". `attached` and `colliders` hold entries by the names of joints.
function skeleton.build(attached, colliders, scale)
    local function joint(name, position, ...)
        local collider = colliders[name] or false
        local layer = collider and layers.bone or nil
        return { name = name, position = position, layer = layer, collider, attached[name] or false, ... }
    end
    local function arm(side)
        local grip = joint(side .. "Grip", offsets.grip)
        grip.rotation = gripRotation
        return joint(side .. "UpperArm", onSide(side, offsets.upperArm),
            joint(side .. "LowerArm", offsets.lowerArm, joint(side .. "Hand", offsets.hand, grip)))
    end
    local function leg(side)
        return joint(side .. "UpperLeg", onSide(side, offsets.upperLeg),
            joint(side .. "LowerLeg", offsets.lowerLeg, joint(side .. "Foot", offsets.foot)))
    end

    local neck = joint("Neck", offsets.neck, joint("Head", offsets.head, joint("Crown")))
    local chest = joint("Chest", offsets.chest, neck, arm("Left"), arm("Right"))
    local hips = joint("Hips", offsets.hips, joint("Spine", offsets.spine, chest), leg("Left"), leg("Right"))
    return { name = "Skeleton", scale = scale, hips }
end

return skeleton
