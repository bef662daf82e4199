-- The display's combat pieces: the hit marker, the prompt for cover, vehicles and pick-ups, and the held item.
-- Each returns objects to put on a canvas; a level puts them under its delayed "User_Interface", since the
-- prompt and the item display keep the player that they first find.
local icons = require("ui.icons")
local theme = require("ui.theme")
local ui = require("ui.widgets")

local display = {}

local tick = { name = "hit", layers = {
    { wave = "Square", pitch = 1800, endPitch = 1200, length = 0.05, decay = 6, volume = 0.35 } } }
local crunch = { name = "critical", layers = {
    { wave = "Noise", pitch = 2000, length = 0.12, decay = 5, volume = 0.4, lowPass = 3000 },
    { wave = "Square", pitch = 900, endPitch = 300, length = 0.12, decay = 5, volume = 0.3 } } }

-- A cross in the middle of the screen that flashes on a hit, and the damage floating where it landed.
--   tags   what counts as a hit, { "Enemy" } unless given
function display.hitMarker(options)
    options = options or {}
    return ui.group { name = "Hit Marker Area",
        ui.image { name = "Hit Marker", sprite = icons.hitMarker, width = 40, height = 40,
            color = { 1, 1, 1, 0 },
            { "AudioSource" },
            { "Zavtor.FX.HitMarkerEffect", HitAudioClip = tick, CriticalDamageAudioClip = crunch,
                HitTags = options.tags or { "Enemy" }, ShowDamage = true, DamageText = "Hit Damage" } },
        ui.label { name = "Hit Damage", text = "", style = theme.text.hud, width = 120, height = 40 },
    }
end

-- The one prompt by the world: its own object carries the switch, and the prompt is a sibling it turns on.
function display.prompts()
    return ui.group {
        name = "Prompts",
        { "Zavtor.UI.UIInteractMessages", PickUpMessageObject = "Prompt", WarningText = "Prompt Text",
            ShowItemNameOnText = true, Offset = { 0, 60, 0 }, VehicleOffset = { 0, 150, 0 } },
        ui.panel { name = "Prompt", active = false, width = 440, height = 44,
            ui.label { name = "Prompt Text", text = "", style = theme.text.hud } },
    }
end

-- The held item in the bottom right: icon, name, quantity, bullets and a bar.
function display.heldItem()
    return ui.panel {
        name = "Held Item", right = 24, bottom = 24, width = 300, height = 96,
        { "Zavtor.InventorySystem.UI.UIItemInformation", EmptySprite = icons.hand, Icon = "Item Icon",
            ItemName = "Item Name", ItemQuantity = "Item Quantity", BulletLabel = "Bullets",
            BulletQuantity = "Bullet Count", ItemHealth = "Item Bar" },
        ui.image { name = "Item Icon", sprite = icons.hand, left = 12, top = 12, width = 56, height = 56 },
        ui.label { name = "Item Name", text = "", align = "Left", left = 80, top = 8, height = 30 },
        ui.label { name = "Item Quantity", text = "", align = "Right", right = 12, top = 8, height = 30,
            width = 80 },
        ui.group { name = "Bullets", left = 80, top = 40, height = 26,
            ui.label { name = "Bullet Count", text = "", align = "Left", icon = icons.bullet } },
        ui.image { name = "Item Bar", style = theme.plate.pill, color = theme.color.accent, fill = 1, left = 12,
            right = 12, bottom = 10, height = 8 },
    }
end

return display
