-- The game's colours. Everything is painted from this list, so that everything belongs together.
local palette = {
    -- Greys, from dark to light; the dark ones lean to blue and the light ones to cream.
    ink = "#12151c",
    night = "#1b212d",
    charcoal = "#2b313d",
    asphalt = "#454b57",
    slate = "#5b6577",
    steel = "#8591a1",
    concrete = "#a9a9a4",
    silver = "#c8ced4",
    bone = "#e6dfcc",
    white = "#f7f5ef",

    -- Warm colours.
    blood = "#8e1f24",
    red = "#d8433b",
    brick = "#a8553f",
    rust = "#b8672f",
    orange = "#f08a2c",
    gold = "#f6b93b",
    yellow = "#f8dc5a",
    pink = "#ec7fa4",

    -- Earth and wood.
    bark = "#4b3526",
    brown = "#74502f",
    wood = "#ad7f4b",
    khaki = "#a79a6b",
    sand = "#d6bd8a",

    -- Greens.
    forest = "#2f5a3c",
    olive = "#5f6c3a",
    grass = "#649a48",
    green = "#43b25f",
    toxic = "#a6e22e",

    -- Cool colours.
    teal = "#259c96",
    cyan = "#5fd4e6",
    glass = "#8fbfd6",
    blue = "#3c7fd0",
    denim = "#3c5680",
    navy = "#233357",
    purple = "#7a52b3",

    -- Skin.
    skinLight = "#edb992",
    skinDark = "#85543a",
    skinZombie = "#8fae74",
}

local function channel(color, index)
    return tonumber(string.sub(color, 2 * index, 2 * index + 1), 16)
end

--- The colour that lies `share` (0..1) of the way from one to another.
function palette.mix(from, to, share)
    local function mixed(index)
        return math.floor(channel(from, index) * (1 - share) + channel(to, index) * share + 0.5)
    end
    return string.format("#%02x%02x%02x", mixed(1), mixed(2), mixed(3))
end

function palette.darker(color, share)
    return palette.mix(color, palette.ink, share or 0.25)
end

function palette.lighter(color, share)
    return palette.mix(color, palette.white, share or 0.25)
end

--- The colour at an opacity of 0..1.
function palette.faded(color, opacity)
    return string.format("%s%02x", string.sub(color, 1, 7), math.floor(opacity * 255 + 0.5))
end

return palette
