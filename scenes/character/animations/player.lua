-- All that the player's character can do, as layers from the bottom up. A layer rests in the first of its
-- `rests` whose conditions hold; its `actions` are played by name. The layers' numbers are those of
-- src/platform/animation/parameters.h.
local handling = require("character.clips.handling")
local hurt = require("character.clips.hurt")
local idle = require("character.clips.idle")
local masks = require("character.animations.masks")
local movement = require("character.clips.movement")

local function carrying(hold, running)
    return { name = "Carry", clips = { handling.carry[hold] }, fade = 0.2,
        when = { ItemEquipped = true, Hold = hold, Running = running } }
end

local function aiming(hold)
    return { name = "Aim", clips = { handling.aim[hold] }, fade = 0.1,
        when = { ItemEquipped = true, FireMode = true, Hold = hold } }
end

local function reloading(hold)
    return { name = "Reload", clips = { handling.reload[hold] }, when = { Hold = hold } }
end

local alive = { Dead = false }

return {
    { index = 0,
        rests = {
            { name = "Death", clips = { hurt.fallBack }, when = { Dead = true }, exclusive = true },
            { name = "Drive", clips = { movement.seated }, when = { Driving = true }, exclusive = true },
            { name = "Fall", clips = { movement.fall }, when = { Grounded = false }, fade = 0.25 },
            { name = "Crouch", clips = { movement.crouch, movement.sneak }, when = { Crouched = true } },
            { name = "Move", clips = { idle, movement.walk, movement.jog, movement.run } },
        },
        actions = {
            { name = "Jump", clips = { movement.jump }, when = alive, fade = 0.08 },
            { name = "Roll", clips = { movement.roll }, when = alive, fade = 0.08, exclusive = true },
            { name = "GetUp", clips = { hurt.getUp }, when = alive, exclusive = true },
        },
    },
    -- A pistol is light enough to sprint with, arms pumping.
    { index = 1, bones = masks.arms,
        rests = { carrying("Pistol", false), carrying("Rifle"), carrying("Heavy"), carrying("Melee") },
    },
    { index = 2, bones = masks.upperBody, mode = "Steady",
        rests = { aiming("Pistol"), aiming("Rifle"), aiming("Heavy"), aiming("Throwable"), aiming("Melee") },
    },
    { index = 3, bones = masks.upperBody, mode = "Steady",
        actions = {
            reloading("Pistol"), reloading("Rifle"), reloading("Heavy"),
            { name = "Throw", clips = { handling.throw }, fade = 0.1 },
            { name = "Swing1", clips = { handling.slash }, fade = 0.1 },
            { name = "Swing2", clips = { handling.chop }, fade = 0.1 },
            { name = "PickUp", clips = { handling.pickUp } },
            { name = "Equip", clips = { handling.equip }, fade = 0.12 },
        },
    },
    { index = 4, mode = "Add",
        actions = {
            { name = "Flinch", clips = { hurt.flinch }, fade = 0.04 },
            { name = "Recoil", clips = { handling.recoil }, fade = 0.02 },
        },
    },
    { index = 9, actions = { { name = "Dash", clips = { movement.dash }, fade = 0.08 } } },
}
