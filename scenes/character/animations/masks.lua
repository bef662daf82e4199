-- The bones that a layer poses when it leaves the legs to the gait.
local arms = { "LeftUpperArm", "LeftLowerArm", "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand" }

return {
    arms = arms,
    upperBody = { "Spine", "Chest", "Neck", "Head", table.unpack(arms) },
}
