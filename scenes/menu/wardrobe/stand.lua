-- The menu's character, on a lit stand of its own, with the views that the home page and the wardrobe see it
-- through. Each outfit's models, variants and skin-tone marks lie under its display `Clothes_Main_`, so that
-- only the outfit on show can be seen, whatever the other outfits' objects were left as.
local animations = require("character.animations.menu")
local body = require("character.body")
local icons = require("ui.icons")
local layout = require("menu.wardrobe.layout")
local palette = require("common.palette")
local shapes = require("common.shapes")
local theme = require("ui.theme")
local ui = require("ui.widgets")
local wardrobe = require("character.wardrobe")

local names = wardrobe.names

-- A warm key light from the front left and a cool sky, in a room as dark as the panels.
local lights = { "Atmosphere", sunPitch = 35, sunYaw = 25, sunColor = "#fff0da", skyLight = "#8a98c8",
    groundLight = "#3a3450", zenith = theme.color.night, horizon = theme.color.raised, fogStart = 60,
    fogEnd = 120, shadowRange = 6 }

-- Where the views stand, in metres, looking along +z at the character; `center` is where on the screen the
-- middle of the view falls.
local views = {
    home = { position = { 0, 0.95, -5.1 }, center = { 0.405, 0.58 } },
    wardrobe = { position = { 0, 0.95, -5 }, center = layout.figureCenter },
    -- Near enough to judge a hair style or a pair of eyes.
    close = { position = { 0, 1.72, -2 }, center = { layout.figureCenter[1], 0.56 } },
    -- From behind, for what is worn on the back.
    back = { position = { 0.2, 1.2, 5 }, rotation = { 3, 182, 0 }, center = layout.figureCenter },
}
local fieldOfView = 30

local function view(name, place, isActive)
    return { name = name, active = isActive, position = place.position, rotation = place.rotation,
        { "Camera", fieldOfView = fieldOfView, nearPlane = 0.1, farPlane = 150, center = place.center } }
end

local floor = { "MeshRenderer", model = {
    shapes.cylinder({ 0, -0.04, 0 }, { 1.5, 0.08, 1.5 }, palette.charcoal, { sides = 24 }),
    shapes.cylinder({ 0, -0.035, 0 }, { 1.56, 0.06, 1.56 }, palette.slate, { sides = 24 }),
} }

-- The marks of the outfit's two skin tones, laid over the tone buttons of its page. They have a canvas of their
-- own, which only the outfit tab shows.
local function skinMarks(number)
    local marks = {}
    for place, tone in ipairs(wardrobe.tones) do
        marks[place] = ui.image { name = "MarkClortes" .. number .. "_Skin" .. tone, active = number == 1 and place == 1,
            sprite = icons.check, color = theme.color.toxic, right = layout.skinMarkRight[place],
            top = layout.skinMarkTop, width = 28, height = 28 }
    end
    return ui.canvas { name = layout.skinMarksOf(number), active = false, order = 1, marks }
end

local function outfitDisplay(number)
    return { name = "Clothes_Main_" .. number, active = number == 1,
        wardrobe.outfit(number),
        number == wardrobe.pajamaOutfit and wardrobe.pajamas() or false,
        number == wardrobe.underwearOutfit and wardrobe.underwear() or false,
        skinMarks(number),
    }
end

local function character()
    local outfits = {}
    for number = 1, wardrobe.outfitCount do outfits[number] = outfitDisplay(number) end
    return { name = "Wardrobe character", rotation = { 0, 200, 0 },
        body({ animations = animations }),
        wardrobe.faces(), wardrobe.hair(), wardrobe.eyes(), wardrobe.helmets(), wardrobe.armor(),
        wardrobe.allAccessories(), outfits,
    }
end

local stand = {}

-- The views that the pages switch on and off; the last one switched on is the one seen.
stand.views = { wardrobe = "Wardrobe view", close = "Close view", back = "Back view" }

-- The areas of the wardrobe page that its views look through: the room left of the item's column, a little
-- below its middle for the whole figure and above it for the close view. `center` above is where they fall
-- on the reference screen, and the first frame before these take over.
function stand.frames()
    local function frame(name, camera, y)
        return ui.cameraFrame { name = name, camera = camera, fieldOfView = fieldOfView, left = theme.margin,
            right = layout.column + theme.margin, top = 0, bottom = 0, y = y }
    end
    return { frame("Wardrobe frame", stand.views.wardrobe, 19), frame("Close frame", stand.views.close, -21),
        frame("Back frame", stand.views.back, 19) }
end

-- The home page's, between its two columns; `left` and `right` are theirs.
function stand.homeFrame(left, right)
    return ui.cameraFrame { name = "Home frame", camera = "Home view", fieldOfView = fieldOfView, left = left,
        right = right, x = 4, y = 4 }
end

function stand.build()
    return { name = "Wardrobe stand",
        { name = "Stand lights", lights },
        view("Home view", views.home, true),
        view(stand.views.wardrobe, views.wardrobe, false),
        view(stand.views.close, views.close, false),
        view(stand.views.back, views.back, false),
        { name = "Stand floor", floor },
        character(),
    }
end

return stand
