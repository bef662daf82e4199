-- The practice ground. For now the player stands there dressed as the wardrobe left them, beside a mannequin in
-- the same outfit, and a button leads back to the menu.
local animations = require("character.animations.menu")
local body = require("character.body")
local connectivity = require("ui.connectivity")
local icons = require("ui.icons")
local palette = require("common.palette")
local player = require("character.player")
local shapes = require("common.shapes")
local theme = require("ui.theme")
local ui = require("ui.widgets")
local wardrobe = require("character.wardrobe")

local box, cylinder = shapes.box, shapes.cylinder

local daylight = { "Atmosphere", sunPitch = 42, sunYaw = 210, sunColor = "#fff2dc", skyLight = "#9fb4d8",
    groundLight = "#5a5040", zenith = "#4f79b8", horizon = "#c9d6e2", fogStart = 25, fogEnd = 90, shadowRange = 20 }

local ground = { "MeshRenderer", model = {
    box({ 0, -0.1, 10 }, { 60, 0.2, 60 }, palette.mix(palette.sand, palette.khaki, 0.5)),
    box({ 0, 0.01, 2 }, { 7, 0.02, 4 }, palette.concrete),
    box({ -6, 0.6, 14 }, { 1.2, 1.2, 1.2 }, palette.wood), box({ -4.5, 0.45, 15 }, { 0.9, 0.9, 0.9 }, palette.wood),
    box({ 4, 1, 16 }, { 8, 2, 0.4 }, palette.concrete),
    cylinder({ 2.5, 1, 12 }, { 0.08, 2, 0.08 }, palette.charcoal, { sides = 6 }),
    cylinder({ 2.5, 1.7, 12.04 }, { 0.9, 0.9, 0.06 }, palette.white, { sides = 16, rotation = shapes.alongZ }),
    cylinder({ 2.5, 1.7, 12 }, { 0.6, 0.9, 0.06 }, palette.red, { sides = 16, rotation = shapes.alongZ }),
    cylinder({ 2.5, 1.7, 11.96 }, { 0.25, 0.9, 0.06 }, palette.white, { sides = 16, rotation = shapes.alongZ }),
} }

-- A headless figure on a pole that wears the stored outfit.
local function mannequin()
    local models, script = {}, { "Clothes_Choice_InGame" }
    for number = 1, wardrobe.outfitCount do
        for _, object in ipairs(wardrobe.outfit(number)) do
            models[#models + 1] = object
            script[object.name] = object.name
        end
    end
    local stand = { "MeshRenderer", model = {
        cylinder({ 0, 0.02, 0 }, { 0.5, 0.04, 0.5 }, palette.charcoal, { sides = 12 }),
        cylinder({ 0, 0.5, -0.12 }, { 0.04, 1, 0.04 }, palette.steel, { sides = 6 }),
    } }
    return { name = "Mannequin", position = { 1.3, 0, 2.6 }, rotation = { 0, 200, 0 },
        body({ animations = nil }), models, script, { name = "Mannequin stand", stand } }
end

return {
    connectivity {},
    { name = "Way back", { "LinkScene" } },
    { name = "Range light", daylight },
    { name = "Range ground", ground },
    { name = "Range view", position = { 0.4, 1.35, -2.2 }, rotation = { 4, 0, 0 },
        { "Camera", fieldOfView = 45, center = { 0.5, 0.5 } } },
    { name = "Player", position = { -0.6, 0, 2.4 }, rotation = { 0, 165, 0 }, player({ colliders = true }) },
    mannequin(),
    ui.canvas {
        ui.label { text = "RANGE", style = theme.text.title, align = "Left", left = theme.margin,
            top = theme.banner.height + 12, height = 60 },
        ui.label { text = "The practice ground opens in a coming update. Your look is already here.",
            style = theme.text.body, color = theme.color.text, align = "Left", left = theme.margin,
            top = theme.banner.height + 76, width = 560, height = 60 },
        ui.button { name = "Menu", text = "BACK TO THE MENU", icon = icons.home, face = theme.button.primary,
            right = theme.margin, bottom = theme.margin, width = 320, height = 64, preferred = true, back = true,
            onClick = { { "Way back", "LinkScene", "MENU_ACTION_GotoPage", "Mainmenu" } } },
    },
}
