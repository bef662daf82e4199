-- The weapons page: a tab for each weapon, with its model on a stand, its locked look and its buy panel, and a
-- plain place for each item whose videos are only counted.
local browser = require("menu.shop.browser")
local icons = require("ui.icons")
local items = require("menu.shop.items")
local models = require("items.models")
local offer = require("menu.shop.offer")
local theme = require("ui.theme")
local ui = require("ui.widgets")

local color = theme.color
local standHeight = 50  -- m; far above anything else in the menu.

local countOnlyIcons = { Pistola = "pistol", Dual = "pistol", Head = "shield", Feet = "run", Upper = "shirt",
    Lower = "shirt" }

-- The locked look: the weapon's outline with a padlock over the stand. The restorer hides only the overlay, so
-- the locked model lies under it.
local function lockedLook(weapon)
    return ui.group { name = weapon.lockOverlay, left = 0, width = 600, top = 0, bottom = 0,
        ui.image { name = weapon.lockedModel, sprite = icons[weapon.icon], color = color.raised, width = 420,
            height = 200,
            ui.image { sprite = icons.lock, color = color.muted, width = 72, height = 72 } },
        ui.label { text = "LOCKED", icon = icons.lock, style = theme.text.number, color = color.muted, bottom = 24,
            height = 32 },
    }
end

local function weaponTab(weapon)
    return { name = weapon.stem, text = weapon.title, icon = icons[weapon.icon], shows = { weapon.stem .. " stand" },
        page = {
            lockedLook(weapon),
            offer.owned(weapon, { right = 0, top = 40 }),
            offer.build(weapon, { right = 0, top = 40 }),
        } }
end

local function countOnlyTab(item)
    return { name = item.stem, text = item.title, icon = icons[countOnlyIcons[item.stem]], page = {
        ui.image { sprite = icons[countOnlyIcons[item.stem]], color = color.raised, left = 90, width = 420,
            height = 200 },
        ui.label { text = "COMING SOON", style = theme.text.number, color = color.muted, left = 0, width = 600,
            bottom = 24, height = 32 },
        offer.build(item, { right = 0, top = 40 }),
    } }
end

-- The models, each on a stand of its own that its tab shows, and a camera that sees only while the page is
-- open.
local function stands()
    local entries = { { "Camera", fieldOfView = 30, center = { 0.28, 0.55 } } }
    for place, weapon in ipairs(items.Weapons) do
        entries[#entries + 1] = { name = weapon.stem .. " stand", active = place == 1, position = { 0, 0, 3 },
            { name = weapon.model, active = false, models.display(models[weapon.look], 1.1) } }
    end
    return { name = "Weapon stand", active = false, position = { 0, standHeight, 0 }, entries }
end

return function()
    local weaponTabs, countOnlyTabs = {}, {}
    for _, weapon in ipairs(items.Weapons) do weaponTabs[#weaponTabs + 1] = weaponTab(weapon) end
    for _, item in ipairs(items["Count-only"]) do countOnlyTabs[#countOnlyTabs + 1] = countOnlyTab(item) end
    return {
        page = browser({ weaponTabs, countOnlyTabs }, { name = "Weapon tabs", left = theme.margin,
            right = theme.margin, top = 0, bottom = theme.margin, tabWidth = 146 }),
        open = { { "Weapon stand", active = true } },
        close = { { "Weapon stand", active = false } },
        always = stands(),
    }
end
