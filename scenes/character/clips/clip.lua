-- Clips are keys in normalised time. A key sets any of these, and each runs smoothly through its own keys:
--
--     a bone's name          { pitch, yaw, roll } in its parent. A positive pitch leans the spine forward and
--                            swings a limb back; a positive roll lifts a limb toward the right.
--     Shift                  of the hips from their rest
--     LeftAnkle, RightFist   a place in the character's axes that the limb bends to reach; the angles of that
--                            foot, or of the item in that hand, are then in those axes too
--     Support                the left fist, measured from the item in the right hand
--     LeftElbow, RightElbow  the direction in which it points
local skeleton = require("character.skeleton")

local clip = {}

clip.rest = { 0, 0, 0 }
clip.ankleHeight = 0.08

-- `travel` is how far one play carries the character, in metres.
function clip.once(seconds, keys, travel)
    return { skeleton = skeleton.offsets, seconds = seconds, keys = keys, travel = travel }
end

function clip.loop(seconds, keys, travel)
    return { skeleton = skeleton.offsets, seconds = seconds, keys = keys, travel = travel, loops = true }
end

function clip.still(key)
    return clip.loop(1, { key })
end

-- A copy of a pose as the key at another time.
function clip.at(time, pose)
    local key = {}
    for channel, value in pairs(pose) do
        key[channel] = value
    end
    key.at = time
    return key
end

return clip
