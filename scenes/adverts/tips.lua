-- What the house adverts have to say.
local icons = require("ui.icons")

local function tip(picture, title, text)
    return { picture = picture, title = title, text = text }
end

local tips = {
    tip(icons.skull, "AIM FOR THE HEAD", "A head shot hurts five times as much as one to the body."),
    tip(icons.gift, "A GIFT EVERY HOUR", "The gift on the home page pays 1000 coins for one short video."),
    tip(icons.video, "VIDEOS CUT PRICES",
        "Every video you watch for an item takes 1000 coins off, and enough of them unlock it."),
    tip(icons.heart, "LEVEL UP", "Each character level adds hit points for every mission."),
    tip(icons.roll, "KEEP MOVING", "You are faster than they are. Run, roll, and reload where it is quiet."),
    tip(icons.crate, "TAKE THE CAR", "The Depot is wide. Drive from crate to crate, and through the horde."),
    tip(icons.target, "VISIT THE RANGE", "Try weapons, cover and explosives with no clock running."),
}

-- The tips from the `first` on, so that adverts which are up together say different things.
return function(first)
    local list = {}
    for i = 1, #tips do list[i] = tips[(first + i - 2) % #tips + 1] end
    return list
end
