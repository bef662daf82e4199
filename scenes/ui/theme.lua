-- The look of the interface: colours, type, button faces and spacing. Lengths are interface units, of which
-- every screen has at least 1280 by 720.
local sounds = require("common.sounds")

local theme = {}

local color = {
    night = "#0e1220", panel = "#171d30f2", raised = "#252e49", well = "#0b0e19b8", line = "#3b4768",
    scrim = "#070910c8", shadow = "#00000080",
    text = "#f5f2e9", muted = "#a3adc6", ink = "#1d1608",
    accent = "#ffb52e", toxic = "#9be03f", danger = "#f0503f", info = "#4db5ff", coin = "#ffd54a",
}
theme.color = color

theme.margin = 24   -- Between a control and the edge of the screen or of its panel.
theme.gap = 12      -- Between neighbours.

-- Where adverts appear; no control may lie there while one can be up. The banner runs along the top.
theme.banner = { height = 56 }
theme.rectangle = { left = 16, bottom = 16, width = 300, height = 250 }

-- `size` is the em; text is centred unless it has an `align`. A label's own fields go before its style's.
theme.text = {
    title = { font = "Heading", size = 52, shadow = color.shadow },
    heading = { font = "Heading", size = 30, shadow = color.shadow },
    number = { font = "Heading", size = 24 },
    strong = { font = "Bold", size = 20 },
    body = { font = "Body", size = 20, wrap = true },
    caption = { font = "Body", size = 16 },
    hud = { font = "Heading", size = 26, shadow = "#000000c0" },   -- Readable over the world.
}

theme.plate = {
    panel = { radius = 18, border = 2, borderColor = color.line, shadow = 8 },
    card = { radius = 12 },
    pill = { radius = 999 },
    sideways = { sideways = true },   -- Its gradient runs to the right.
    vignette = { vignette = true },   -- Clear in the middle.
}

local function face(top, bottom, lip, ink)
    return { top = top, bottom = bottom, lip = lip, ink = ink, radius = 12, sound = sounds.click }
end

theme.button = {
    primary = face("#ffc94d", "#ffa41f", "#b8680a", color.ink),     -- The one thing to do next; prices.
    secondary = face("#3a4770", "#2c3759", "#181f36", color.text),
    confirm = face("#aeea55", "#7cc72e", "#467d14", color.ink),     -- Use, select, claim.
    video = face("#58bcff", "#2b8ff0", "#15549e", color.text),      -- Anything that plays an advert.
    danger = face("#f76a58", "#dd3d2f", "#8c1f17", color.text),
    -- Without a face of its own: for a card or a tab that is drawn by its children.
    clear = { top = "#ffffff00", bottom = "#ffffff00", depth = 0, radius = 12, sound = sounds.click },
}

return theme
