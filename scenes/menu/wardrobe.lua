-- The wardrobe page: a tab for each part of the character that can be dressed, and in each tab one item at a
-- time, with its name, its mark once it is worn and its buy panel or, once it is owned, its use panel with the
-- button that puts it on. The character stands beside them, trying on what is shown.
--
-- The tabs and the items' pages are switched by the wardrobe's own scripts, never by the bindings that the
-- other pages use. An item's buy and use panels lie in its page, and its select buttons in its use panel, so
-- only an owned item can be put on; the buttons that take a slot's item off lie outside the items' pages.
local browser = require("menu.shop.browser")
local icons = require("ui.icons")
local items = require("menu.shop.items")
local keepers = require("menu.wardrobe.keepers")
local layout = require("menu.wardrobe.layout")
local looks = require("character.looks")
local offer = require("menu.shop.offer")
local sounds = require("common.sounds")
local stand = require("menu.wardrobe.stand")
local theme = require("ui.theme")
local ui = require("ui.widgets")
local wardrobe = require("character.wardrobe")

local color, gap = theme.color, theme.gap
local names = wardrobe.names
local of = keepers.of

-- Switches ---------------------------------------------------------------------------------------------------

-- What the tabs and the previous and next buttons switch besides calling the wardrobe's scripts, each a group
-- of objects switched by one binding. The carousels step only the light-skinned models, so stepping also hides
-- the dark ones and offers the light tone's select buttons again; the skin-tone marks show only in the outfit tab.
local switches = { outfitTab = "Outfit tab switches", earTab = "Ear tab switches", otherTab = "Skin marks hidden",
    outfitStep = "Outfit step switches", earStep = "Ear step switches" }

local function listed(count, name)
    local list = {}
    for n = 1, count do list[n] = name(n) end
    return list
end

local function joined(...)
    local all = {}
    for _, list in ipairs({ ... }) do
        for _, name in ipairs(list) do all[#all + 1] = name end
    end
    return all
end

local function switchGroups()
    local outfits, ears = wardrobe.outfitCount, #looks.accessories[5]
    local marks = listed(outfits, layout.skinMarksOf)
    local lightOffers = listed(outfits, function(n) return "USE_Clothes" .. n .. "_W" end)
    local darkOffers = listed(outfits, function(n) return "USE_Clothes" .. n .. "_B" end)
    local darkBodies = joined(listed(outfits, function(n) return names.outfit(n, "B") end), { names.face.B })
    local lightEars = listed(ears, function(n) return "USE_Access5_" .. n .. "_W" end)
    local darkEars = listed(ears, function(n) return "USE_Access5_" .. n .. "_B" end)
    local darkEarModels = listed(ears, function(n) return names.accessory(5, n, "B") end)
    local function group(name, on, off) return { name = name, { "SwitchGroup", on = on, off = off } } end
    return { name = "Wardrobe switches",
        group(switches.outfitTab, joined(marks, lightOffers), darkOffers),
        group(switches.earTab, lightEars, joined(darkEars, marks)),
        group(switches.otherTab, {}, marks),
        group(switches.outfitStep, lightOffers, joined(darkBodies, darkOffers)),
        group(switches.earStep, lightEars, joined(darkEarModels, darkEars)),
    }
end

local function switching(name)
    return { name, "SwitchGroup", "Apply" }
end

-- Pieces of pages -----------------------------------------------------------------------------------------

local function titled(item, title)
    local copy = {}
    for key, value in pairs(item) do copy[key] = value end
    copy.title = string.upper(title)
    return copy
end

-- The game's item of each of a slot's looks, none for the first `free` ones. A look for an item that the game
-- has not, or an item without a look, fails the load with its name.
local function forSale(family, slotLooks, free)
    local extraItem, extraLook = family[#slotLooks - free + 1], slotLooks[#family + free + 1]
    if extraItem then error("the wardrobe has no look for the item \"" .. extraItem.stem .. "\"", 0) end
    if extraLook then
        error("the wardrobe's look \"" .. (extraLook.name or extraLook.field) .. "\" is no item of the game's", 0)
    end
    return function(place) return place > free and family[place - free] or nil end
end

local function wearButton(name, keeper, class, handler, fields)
    fields = fields or {}
    return ui.button { name = name, active = fields.active, text = fields.text or "WEAR IT", icon = icons.shirt,
        face = fields.face or theme.button.confirm, left = 24, right = 24, top = 24, height = 56,
        onClick = { { keeper, class, handler } } }
end

-- The item's name stands above it, so the panel holds only what puts the item on.
local function usePanel(name, isOwned, entries)
    return ui.panel { name = name, active = isOwned, left = 0, top = layout.panelTop, width = layout.column,
        height = layout.panelHeight, entries }
end

-- One item's page. `shop` is its entry in menu.shop.items, none for a free item; `use` goes in its use panel.
local function itemPage(page)
    local shop = page.shop
    return ui.group { name = page.name, active = page.active,
        ui.label { text = string.upper(page.title), style = theme.text.heading, left = layout.rowHeight + gap,
            right = layout.rowHeight + gap, top = 0, height = layout.rowHeight },
        ui.label { name = page.mark, active = page.active, text = "WEARING", icon = icons.check, color = color.toxic,
            top = layout.markTop, height = layout.markHeight },
        usePanel(shop and shop.use or page.name .. " use", shop == nil, page.use),
        shop and offer.build(titled(shop, page.title), { left = 0, top = layout.panelTop }) or false,
        page.extra or false,
    }
end

local function arrows(keeper, class, slot, extra)
    local function arrow(direction, icon, edge)
        local bindings = { { keeper, class, direction .. slot } }
        for _, binding in ipairs(extra or {}) do bindings[#bindings + 1] = binding end
        local fields = { name = direction .. " " .. slot, text = "", icon = icon, top = 0,
            width = layout.rowHeight, height = layout.rowHeight, onClick = bindings }
        fields[edge] = 0
        return ui.button(fields)
    end
    return { arrow("Previous", icons.left, "left"), arrow("Next", icons.right, "right") }
end

-- The button that takes the slot's item off, with the mark of wearing nothing.
local function noneButton(text, keeper, class, handler, mark, top)
    return ui.button { name = text, text = text, top = top or layout.rowTop, height = layout.rowHeight,
        onClick = { { keeper, class, handler } },
        ui.image { name = mark, sprite = icons.check, color = color.toxic, right = 14, width = 28, height = 28 },
    }
end

-- Two buttons side by side under the panel, one for each skin tone.
local function toneButtons(handlerOf, extraOf)
    local row = {}
    for place, tone in ipairs(wardrobe.tones) do
        local bindings = { handlerOf(tone) }
        for _, binding in ipairs(extraOf and extraOf(tone) or {}) do bindings[#bindings + 1] = binding end
        local fields = { text = tone == "W" and "LIGHT SKIN" or "DARK SKIN", size = 17, top = 0,
            width = layout.halfRow, height = layout.rowHeight, onClick = bindings }
        fields[place == 1 and "left" or "right"] = 0
        row[place] = ui.button(fields)
    end
    return row
end

local function column(entries)
    return ui.group { right = 0, width = layout.column, top = 0, bottom = 0, entries }
end

-- The tabs' pages -----------------------------------------------------------------------------------------

local function stylePage(key, shopItems)
    local slot = keepers.styles[key]
    local itemOf = forSale(shopItems, slot.looks, 1)
    local pages = {}
    for style, look in ipairs(slot.looks) do
        pages[style] = itemPage { name = slot.display(style), active = style == 1, title = look.name,
            mark = slot.mark(style), shop = itemOf(style),
            use = wearButton(nil, of[key], slot.kind .. "_Global", slot.handler(style)) }
    end
    return column { arrows(of[key], "_SelectionOption_" .. slot.kind, slot.kind), pages }
end

local function swatchFace(variant)
    return { top = variant.color, bottom = variant.color, lip = "#00000066", ink = color.ink, radius = 10,
        sound = sounds.click }
end

-- The variants of the pajamas or the sportswear, as swatches of their colours in rows under the wear button.
local function variantPicker(list, handler, mark, perRow)
    local width = (layout.column - 48 - (perRow - 1) * 8) / perRow
    local height = perRow > 7 and 40 or 48
    local entries = {}
    for k, variant in ipairs(list) do
        local left, top = 24 + ((k - 1) % perRow) * (width + 8), 124 + ((k - 1) // perRow) * (height + 8)
        entries[#entries + 1] = ui.button { text = "", face = swatchFace(variant), left = left, top = top,
            width = width, height = height, onClick = { { of.outfit, "Clothes_Global", handler .. k } } }
        entries[#entries + 1] = ui.group { name = mark .. k, active = k == 1,
            ui.image { style = { radius = 13, border = 3, borderColor = color.accent }, color = "#00000000",
                left = left - 4, top = top - 4, width = width + 8, height = height + 8 },
            ui.label { text = string.upper(variant.name), color = color.accent, left = 24, right = 24, top = 88,
                height = 28 },
        }
    end
    return entries
end

local function outfitPage()
    local pages, itemOf = {}, forSale(items.Clothes, looks.outfits, 1)
    for number, look in ipairs(looks.outfits) do
        local use = {}
        for _, tone in ipairs(wardrobe.tones) do
            use[#use + 1] = wearButton("USE_Clothes" .. number .. "_" .. tone, of.outfit, "Clothes_Global",
                "Clothes" .. number .. "_" .. tone, { active = tone == "W" })
        end
        if number == wardrobe.pajamaOutfit then use[#use + 1] = variantPicker(looks.pajamas, "Pajama_", "Mark_Pajama_", 7) end
        if number == wardrobe.underwearOutfit then
            use[#use + 1] = variantPicker(looks.underwear, "Underware_", "Mark_Underware_", 8)
        end
        -- The free outfit's try-on offers its select buttons itself.
        local offering = number > 1 and function(tone)
            return { { "USE_Clothes" .. number .. "_W", active = tone == "W" },
                { "USE_Clothes" .. number .. "_B", active = tone == "B" } }
        end
        pages[number] = itemPage { name = "Clothes_Menu" .. number, active = number == 1, title = look.name,
            mark = "MarkClothes" .. number, shop = itemOf(number), use = use,
            extra = ui.group { top = layout.rowTop, height = layout.rowHeight,
                toneButtons(function(tone) return { of.outfit, "Select_Skin", "Clothes" .. number .. "_Skin_" .. tone } end,
                    offering) } }
    end
    return column {
        arrows(of.outfit, "_SelectionOption_Clothes", "Clothes", { switching(switches.outfitStep) }),
        pages,
    }
end

local function helmetPage()
    local pages, itemOf = {}, forSale(items.Helmet, looks.helmets, 0)
    for number, look in ipairs(looks.helmets) do
        pages[number] = itemPage { name = "Helmet_Main_" .. number, active = number == 1, title = look.name,
            mark = "MarkHelmet" .. number, shop = itemOf(number),
            use = wearButton(nil, of.helmet, "Helmet_Global", "Helmet_" .. number) }
    end
    return column {
        arrows(of.helmet, "_SelectionOption_Helmet", "Helmet"),
        pages,
        noneButton("NO HELMET", of.helmet, "Helmet_Global", "Helmet_0", "MarkHelmet0"),
    }
end

local armorPieces = { { field = "Armor", look = "body", wear = "ArmorOn", takeOff = "ArmorOff" },
    { field = "Glove", look = "gloves", wear = "GloveOn", takeOff = "GloveOff" },
    { field = "KeePads", look = "kneePads", wear = "KeePadsOn", takeOff = "KeePadsOff" } }

local function armorPage()
    local pages, itemOf = {}, forSale(items.Armor, armorPieces, 0)
    for place, piece in ipairs(armorPieces) do
        local shop = itemOf(place)
        pages[place] = itemPage { name = piece.field .. "_Main", active = place == 1,
            title = looks.armor[piece.look].name, mark = "Mark" .. piece.field, shop = shop,
            use = {
                wearButton(piece.field .. "_ON", of.armor, "Armor_Global", piece.wear),
                wearButton(piece.field .. "_OFF", of.armor, "Armor_Global", piece.takeOff,
                    { active = false, text = "TAKE IT OFF", face = theme.button.secondary }),
            },
            -- The shop's pictures of the piece, locked or owned: owning it is not wearing it.
            extra = {
                ui.image { name = shop.lockedModel, sprite = icons.lock, color = color.muted, right = 0,
                    top = layout.markTop, width = 28, height = 28 },
                ui.image { name = shop.model, active = false, sprite = icons.shield, color = color.info, right = 0,
                    top = layout.markTop, width = 28, height = 28 },
            } }
    end
    return column { arrows(of.armor, "_SelectionOption_Armor", "Armor"), pages }
end

-- What each accessory slot's tab and its button for wearing nothing say.
-- What each accessory slot's tab and its button for wearing nothing say, and the view that shows it best.
local accessoryWords = {
    { tab = "BACK GEAR", none = "NOTHING ON THE BACK", view = "back" },
    { tab = "GLASSES", none = "NO GLASSES", view = "close" },
    { tab = "NECK", none = "NOTHING ROUND THE NECK" }, { tab = "BELT", none = "NO BELT" },
    { tab = "EARS", none = "JUST MY OWN EARS", view = "close" }, { tab = "MASK", none = "NO MASK", view = "close" },
}

local function accessoryPage(slot)
    local prefix = "Accessories" .. slot
    local list = looks.accessories[slot]
    local pages, isToned, itemOf = {}, list[1].W ~= nil, forSale(items[prefix], list, 0)
    for item, look in ipairs(list) do
        local use
        if isToned then
            use = {}
            for _, tone in ipairs(wardrobe.tones) do
                local name = "USE_Access5_" .. item .. "_" .. tone
                use[#use + 1] = ui.group { name = name, active = tone == "W",
                    wearButton(nil, of[slot], prefix .. "_Global", names.accessory(slot, item, tone)) }
            end
        else
            use = wearButton(nil, of[slot], prefix .. "_Global", names.accessory(slot, item))
        end
        pages[item] = itemPage { name = prefix .. "_" .. item .. "_Main", active = item == 1, title = look.name,
            mark = "Mark" .. prefix .. "_" .. item, shop = itemOf(item), use = use }
    end
    -- Slot 5's items are made of skin: a row of tone buttons for each, with its marks, stepped with the pages.
    local toneRows = {}
    if isToned then
        for item = 1, #list do
            toneRows[item] = ui.group { name = prefix .. "_" .. item .. "_MainModel", active = item == 1,
                top = layout.rowTop, height = layout.rowHeight,
                toneButtons(function(tone) return { of[slot], "Select_Access5_Skin", "Access5_" .. item .. "_Skin_" .. tone } end),
                ui.image { name = "Access5_" .. item .. "_SkinW", active = false, sprite = icons.check, color = color.toxic,
                    left = layout.halfRow - 42, width = 28, height = 28 },
                ui.image { name = "Access5_" .. item .. "_SkinB", active = false, sprite = icons.check, color = color.toxic,
                    right = 14, width = 28, height = 28 },
            }
        end
    end
    local stepping = isToned and { switching(switches.earStep) } or nil
    return column {
        #list > 1 and arrows(of[slot], "_SelectionOption_" .. prefix, prefix, stepping) or false,
        pages, toneRows,
        -- Nothing shows it: it only stands for wearing nothing among the slot's displays.
        ui.group { name = prefix .. "_0_Main", active = false },
        noneButton(accessoryWords[slot].none, of[slot], prefix .. "_Global", prefix .. "_0",
            "Mark" .. prefix .. "_0", layout.rowTop + (isToned and layout.rowHeight + gap or 0)),
    }
end

-- The tabs ------------------------------------------------------------------------------------------------


local tabs = {
    { text = "HAIR", handler = "Select_Hair", page = "Hair_Menu", build = function() return stylePage("hair", items.Hair) end, view = "close" },
    { text = "EYES", handler = "Select_Eyes", page = "Eyes_Menu", build = function() return stylePage("eyes", items.Eyes) end, view = "close" },
    { text = "OUTFIT", handler = "Select_Cloting", page = "Cloting_Menu", build = outfitPage, outfits = true },
    { text = "HELMET", handler = "Select_Helmet", page = "Helmet_Menu", build = helmetPage },
    { text = "ARMOR", handler = "Select_Armor", page = "Armor_Menu", build = armorPage },
}
for slot = 1, #looks.accessories do
    tabs[#tabs + 1] = { text = accessoryWords[slot].tab, handler = "Select_Accessories" .. slot,
        page = "Accessories" .. slot .. "_Menu", build = function() return accessoryPage(slot) end, ears = slot == 5,
        view = accessoryWords[slot].view }
end

local function opening(tab)
    local bindings = { { of.navigator, "Select_Clothing", tab.handler },
        { stand.views.close, active = tab.view == "close" }, { stand.views.back, active = tab.view == "back" },
        switching(tab.outfits and switches.outfitTab or tab.ears and switches.earTab or switches.otherTab) }
    for _, other in ipairs(tabs) do
        bindings[#bindings + 1] = { other.text .. " tab chosen", active = other == tab }
    end
    return bindings
end

local function tabRow()
    local width = (1280 - 2 * theme.margin - (#tabs - 1) * gap) // #tabs
    local buttons = {}
    for place, tab in ipairs(tabs) do
        buttons[place] = ui.button { name = tab.text .. " tab", text = tab.text, size = 15, left = (place - 1) * (width + gap),
            width = width, top = 0, bottom = 0, onClick = opening(tab),
            browser.chosenMark(tab.text .. " tab chosen", place == 1) }
    end
    return ui.group { name = "Wardrobe tab row", top = layout.tabsTop, height = layout.tabHeight, buttons }
end

-- Leaving puts back on the character whatever is stored, in place of what was only tried on.
local function leaving()
    local bindings = {
        { of.hair, "Hair_Choice", "Update_Hair" }, { of.eyes, "Eyes_Choice", "Update_Eyes" },
        { of.outfit, "Clothes_Choice", "ClothesUpdate" }, { of.helmet, "Helmet_Choice", "Update_Helmet" },
        { of.armor, "Armor_Choice", "Update_Armor" },
    }
    for slot = 1, #looks.accessories do
        bindings[#bindings + 1] = { of[slot], "Accessories" .. slot .. "_Choice", "Update_Accessories" .. slot }
    end
    bindings[#bindings + 1] = { stand.views.close, active = false }
    bindings[#bindings + 1] = { stand.views.back, active = false }
    bindings[#bindings + 1] = { stand.views.wardrobe, active = false }
    bindings[#bindings + 1] = switching(switches.otherTab)
    return bindings
end

return function()
    local pages, pageNames = {}, {}
    for place, tab in ipairs(tabs) do
        pages[place] = ui.group { name = tab.page, active = place == 1, top = layout.pageTop, tab.build() }
        pageNames[place] = tab.page
    end
    local open = { { stand.views.wardrobe, active = true } }
    for _, binding in ipairs(opening(tabs[1])) do open[#open + 1] = binding end
    return {
        page = { stand.frames(), ui.group { name = "Wardrobe tabs", left = theme.margin, right = theme.margin,
            top = 0, bottom = theme.margin, tabRow(), pages } },
        open = open,
        close = leaving(),
        always = { keepers.build(pageNames), stand.build(), switchGroups() },
    }
end
