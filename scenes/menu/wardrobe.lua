-- The wardrobe page: a tab for each family of worn items and, inside it, a tab for each item with its buy
-- panel and, once it is owned, its use panel.
local browser = require("menu.shop.browser")
local icons = require("ui.icons")
local items = require("menu.shop.items")
local offer = require("menu.shop.offer")
local theme = require("ui.theme")
local ui = require("ui.widgets")

local color = theme.color

local families = {
    { list = "Hair", text = "HAIR" }, { list = "Clothes", text = "OUTFITS" }, { list = "Eyes", text = "EYES" },
    { list = "Helmets", text = "HELMETS" }, { list = "Armor", text = "ARMOR" },
}
for slot = 1, 6 do families[#families + 1] = { list = "Accessories" .. slot, text = "ACC. " .. slot } end

-- An armor piece also has a locked look and an owned look.
local function models(item)
    if not item.model then return false end
    return {
        ui.image { name = item.lockedModel, sprite = icons.shield, color = color.raised, left = 120, width = 240,
            height = 240 },
        ui.image { name = item.model, active = false, sprite = icons.shield, color = color.info, left = 120,
            width = 240, height = 240 },
    }
end

local function itemTab(item)
    return { name = item.stem, text = item.short or item.title, page = {
        models(item),
        offer.owned(item, { right = 0, top = 20 }),
        offer.build(item, { right = 0, top = 20 }),
    } }
end

local function familyTab(family)
    local tabs = {}
    for _, item in ipairs(items[family.list]) do tabs[#tabs + 1] = itemTab(item) end
    local width = math.min(140, math.floor((1232 - (#tabs - 1) * theme.gap) / #tabs))
    return { name = family.list, text = family.text, page = {
        browser.build({ tabs }, { name = family.list .. " items", top = 0, bottom = 0, tabWidth = width }),
    } }
end

return function()
    local tabs = {}
    for _, family in ipairs(families) do tabs[#tabs + 1] = familyTab(family) end
    return {
        page = browser.build({ tabs }, { name = "Wardrobe tabs", left = theme.margin, right = theme.margin, top = 0,
            bottom = theme.margin, tabWidth = 101 }),
    }
end
