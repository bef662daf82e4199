-- Rows of tabs over the page of the chosen tab. A tab is { name, text, icon, page = entries, shows = the
-- names of objects outside the page that belong to it, also = further bindings of its button }. The first
-- tab's page is open to begin with.
local theme = require("ui.theme")
local ui = require("ui.widgets")

local gap = theme.gap
local tabHeight = 48

local browser = {}

local function allTabs(rows)
    local all = {}
    for _, row in ipairs(rows) do
        for _, tab in ipairs(row) do all[#all + 1] = tab end
    end
    return all
end

local function choosing(tabs, chosen)
    local bindings = {}
    for _, tab in ipairs(tabs) do
        local isChosen = tab == chosen
        bindings[#bindings + 1] = { tab.name .. " tab page", active = isChosen }
        bindings[#bindings + 1] = { tab.name .. " tab chosen", active = isChosen }
        for _, shown in ipairs(tab.shows or {}) do bindings[#bindings + 1] = { shown, active = isChosen } end
    end
    for _, binding in ipairs(chosen.also or {}) do bindings[#bindings + 1] = binding end
    return bindings
end

local function tabRow(row, all, width)
    local buttons = {}
    for place, tab in ipairs(row) do
        buttons[place] = ui.button { name = tab.name .. " tab", text = tab.text, icon = tab.icon, size = 15,
            left = (place - 1) * (width + gap), width = width, top = 0, bottom = 0, onClick = choosing(all, tab),
            browser.chosenMark(tab.name .. " tab chosen", tab == all[1]) }
    end
    return buttons
end

-- The bar under the tab whose page is open, so that a player sees where they are.
function browser.chosenMark(name, shown)
    return ui.image { name = name, active = shown, style = theme.plate.pill, color = theme.color.accent,
        left = 14, right = 14, bottom = 5, height = 4 }
end

-- The bindings that open `tab`'s page and close all others, as its button does.
function browser.choosing(rows, tab)
    return choosing(allTabs(rows), tab)
end

-- `rows` is a list of lists of tabs; `fields` place the whole.
function browser.build(rows, fields)
    local all = allTabs(rows)
    local tabWidth = fields.tabWidth or 140
    fields.tabWidth = nil
    for number, row in ipairs(rows) do
        table.insert(fields, ui.group { name = fields.name .. " tabs " .. number,
            top = (number - 1) * (tabHeight + gap), height = tabHeight, tabRow(row, all, tabWidth) })
    end
    local pagesTop = #rows * (tabHeight + gap) + gap
    for _, tab in ipairs(all) do
        table.insert(fields, ui.group { name = tab.name .. " tab page", active = tab == all[1], top = pagesTop,
            tab.page })
    end
    return ui.group(fields)
end

return browser
