-- The weapons page: a tab for each weapon, with its model on a stand, its locked and owned looks and its buy
-- panel, and a plain place for each item whose videos are only counted.
--
-- The tabs' own buy panels are wrappers around the shop's, so that a tab never brings back the offer of an owned
-- weapon. An owned melee weapon's look holds the tab of its use panel, where it is chosen.
local browser = require("menu.shop.browser")
local icons = require("ui.icons")
local items = require("menu.shop.items")
local models = require("items.models")
local offer = require("menu.shop.offer")
local sounds = require("common.sounds")
local theme = require("ui.theme")
local ui = require("ui.widgets")

local color = theme.color
local standHeight = 50  -- m; far above anything else in the menu.
local view = { left = 0, width = 600, top = 40, height = 268 }   -- Where the model shows, left of the panels.

-- A dark room behind the models, lit from the upper left, that matches the panels.
local showroom = { "Atmosphere", sunPitch = 35, sunYaw = 25, sunColor = "#f0e6d2", skyLight = "#a0aacc",
    groundLight = "#3a4260", zenith = color.night, horizon = color.raised, fogStart = 100, fogEnd = 200,
    shadowRange = 0 }

-- Where the models show at every shape of screen: beside the panels, over the room left for the word under
-- them, kept to the top of the page like the tabs.
local function modelFrame()
    return ui.cameraFrame { name = "Weapon frame", camera = "Weapon stand", fieldOfView = 30,
        left = theme.margin + 34, width = view.width, top = 134, height = view.height }
end

local function placed(fields)
    for key, value in pairs(view) do fields[key] = fields[key] or value end
    return fields
end

-- Locked: a padlock over the model. The restorer hides only the overlay, so the locked model lies under it.
local function lockedLook(weapon)
    return ui.group(placed { name = weapon.lockOverlay,
        ui.image { name = weapon.lockedModel, sprite = icons.lock, color = color.muted, width = 96, height = 96 },
        ui.label { text = "LOCKED", icon = icons.lock, style = theme.text.number, color = color.muted, bottom = 0,
            height = 32 },
    })
end

-- Owned: the model bare, and for a gun a word on where it goes; a melee weapon has its use panel there instead.
local function ownedLook(weapon)
    local carry = weapon.melee and ui.button { name = weapon.stem .. " carry tab", text = "CARRY IT",
        icon = icons.hand, face = theme.button.confirm, bottom = 0, width = 220, height = 56,
        onClick = { { "Weapon choice", "Select_Weapon", weapon.carryTab } } }
    local note = not weapon.melee and ui.group { right = 0, width = offer.wide.width, top = 40,
        height = offer.wide.height,
        ui.panel {},
        ui.label { text = weapon.title, style = theme.text.heading, align = "Left", left = 20, top = 12, height = 40 },
        ui.label { text = "YOURS", icon = icons.check, style = theme.text.number, color = color.toxic, top = 90,
            height = 36 },
        ui.label { text = "You carry it into every mission.", style = theme.text.body, color = color.muted,
            left = 24, right = 24, top = 140, height = 60 },
    }
    return ui.group { name = weapon.model, active = false,
        ui.group(placed {
            ui.label { text = "OWNED", icon = icons.check, style = theme.text.number, color = color.toxic,
                bottom = carry and 64 or 0, height = 32 },
            carry or false,
        }),
        note or false,
    }
end

-- Where an owned melee weapon is chosen to be carried into the levels.
local function usePanel(weapon)
    if not weapon.melee then return false end
    return ui.group { name = weapon.use, active = false, right = 0, width = offer.wide.width, top = 40,
        height = offer.wide.height,
        ui.panel { },
        ui.label { text = weapon.title, style = theme.text.heading, align = "Left", left = 20, top = 12, height = 40 },
        ui.button { name = weapon.stem .. " choose", text = "CARRY", face = theme.button.confirm, left = 24,
            right = 24, top = 80, height = 64, onClick = { { "Weapon choice", "Global_Weapon", weapon.meleeChoice } },
            ui.label { name = weapon.stem .. " not carried", text = "" },
        },
        ui.label { name = weapon.stem .. " carried", active = false, text = "CARRIED INTO EVERY MISSION",
            color = color.toxic, top = 160, height = 30 },
        ui.image { name = weapon.stem .. " check", active = false, sprite = icons.check, color = color.toxic,
            right = 24, top = 16, width = 36, height = 36 },
    }
end

local function weaponTab(weapon)
    return { name = weapon.stem, text = weapon.title, icon = icons[weapon.icon], shows = { weapon.stem .. " stand" },
        also = { { "Weapon choice", "Select_Weapon", weapon.tab } },
        page = {
            lockedLook(weapon),
            ownedLook(weapon),
            ui.group { name = weapon.stem .. " offer", right = 0, width = offer.wide.width, top = 40,
                height = offer.wide.height,
                offer.build(weapon, { left = 0, top = 0 }),
            },
            usePanel(weapon),
        } }
end

local function countOnlyTab(item)
    local icon = icons[item.icon]
    return { name = item.stem, text = item.title, icon = icon, page = {
        ui.image(placed { sprite = icon, color = color.line, left = 90, width = 420, height = view.height - 44 }),
        ui.label(placed { text = "COMING SOON", style = theme.text.number, color = color.muted,
            top = view.top + view.height - 32, height = 32 }),
        offer.build(item, { right = 0, top = 40 }),
    } }
end

-- The models, each on a stand of its own that its tab shows, and a camera that sees only while the page is
-- open.
local function stands()
    local entries = { { "Camera", fieldOfView = 30, center = { 0.28, 0.55 } }, showroom }
    for place, weapon in ipairs(items.Weapon) do
        entries[#entries + 1] = { name = weapon.stem .. " stand", active = place == 1, position = { 0, 0, 3 },
            models.display(models[weapon.look], 1.1) }
    end
    return { name = "Weapon stand", active = false, position = { 0, standHeight, 0 }, entries }
end

-- The tabs, the choice of melee weapon and its display, which must run whether the page is open or not.
local function choice()
    local tabs = { "Select_Weapon", SelectSound = sounds.click }
    local shown = { "Choice_Weapon_Select_Character" }
    for _, weapon in ipairs(items.Weapon) do
        tabs[weapon.display] = weapon.stem .. " tab page"
        tabs[weapon.buy] = weapon.stem .. " offer"
        if weapon.melee then
            tabs[weapon.use] = weapon.use
            shown[weapon.display] = weapon.stem .. " not carried"
            shown[weapon.chosenLook] = weapon.stem .. " carried"
            shown[weapon.checkMark] = weapon.stem .. " check"
        end
    end
    return { name = "Weapon choice", { "AudioSource" }, tabs, shown,
        { "Global_Weapon", SelectSound = sounds.select } }
end

return function()
    local weaponTabs, countOnlyTabs = {}, {}
    for place, weapon in ipairs(items.Weapon) do weaponTabs[place] = weaponTab(weapon) end
    for _, item in ipairs(items.CountOnly) do countOnlyTabs[#countOnlyTabs + 1] = countOnlyTab(item) end
    local rows = { weaponTabs, countOnlyTabs }
    -- The page opens on the first weapon, whichever tab was chosen when it was left.
    local open = browser.choosing(rows, weaponTabs[1])
    table.insert(open, 1, { "Weapon stand", active = true })
    return {
        page = { modelFrame(), browser.build(rows, { name = "Weapon tabs", left = theme.margin,
            right = theme.margin, top = 0, bottom = theme.margin, tabWidth = 146 }) },
        open = open,
        close = { { "Weapon stand", active = false } },
        always = { stands(), choice() },
    }
end
