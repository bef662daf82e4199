-- Everything that the character can wear. An option has a `name` and a `model`: entries for any object below
-- the character, which then follow its skeleton. One that is made of skin has a model for each tone, `W` and `B`.
local casuals = require("character.looks.casuals")
local face = require("character.looks.face")
local palette = require("common.palette")
local sculpt = require("character.looks.sculpt")

local skin = { W = palette.skinLight, B = palette.skinDark }

return {
    skin = skin,
    face = { W = sculpt.worn(face.head(skin.W)), B = sculpt.worn(face.head(skin.B)) },
    eyes = face.eyes,
    hair = require("character.looks.hair"),
    helmets = require("character.looks.helmets"),
    armor = require("character.looks.armor"), -- body, gloves, kneePads
    accessories = require("character.looks.accessories"), -- by slot, each with a `name`
    outfits = require("character.looks.outfits"),
    -- The garments of outfits 12 and 13, each with its main `color`.
    pajamas = casuals.pajamas,
    underwear = casuals.sportswear,
}
