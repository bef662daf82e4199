-- Builds all that a zombie can do, from one of the postures of character.clips.undead and a way to fall.
local hurt = require("character.clips.hurt")
local masks = require("character.animations.masks")
local undead = require("character.clips.undead")

local attack = { index = 3, bones = masks.upperBody, mode = "Steady",
    actions = { { name = "Attack", clips = { undead.attack }, fade = 0.12 } } }
local flinch = { index = 4, mode = "Add", actions = { { name = "Flinch", clips = { hurt.flinch }, fade = 0.04 } } }

return function(posture, fall)
    local base = {
        rests = {
            { name = "Death", clips = { hurt[fall] }, when = { Dead = true }, exclusive = true },
            { name = "Move", clips = undead.gaits(undead.postures[posture]) },
        },
        actions = { { name = "GetUp", clips = { hurt.getUp }, when = { Dead = false }, exclusive = true } },
    }
    return { base, attack, flinch }
end
