-- A player with coins taps about the wardrobe at random: whatever they buy, try on, step through or leave, the
-- character always has one body, one head, one hair style and one pair of eyes, and nothing goes wrong.
local check = require("check")

local function series(count, name)
    local names = {}
    for n = 1, count do names[n] = name(n) end
    return names
end

local parts = {
    bodies = {},
    heads = { "Face_W", "Face_B" },
    hair = series(16, function(n) return "Hair0" .. n end),
    eyes = series(7, function(n) return "Eyes0" .. n end),
}
for outfit = 1, 13 do
    for _, tone in ipairs({ "W", "B" }) do parts.bodies[#parts.bodies + 1] = string.format("Clothes%02d%s", outfit, tone) end
end
local handles = {}

local function checkOneOfEach(what)
    for part, list in pairs(handles) do
        local seen = 0
        for _, handle in ipairs(list) do
            if shown(handle) then seen = seen + 1 end
        end
        check.equal(seen, 1, what .. ": " .. part)
    end
end

local function isUnder(handle, ancestor)
    while handle do
        if handle == ancestor then return true end
        handle = parent(handle)
    end
    return false
end

store("SavedCash", 5000000)
load_scene("Mainmenu")
wait(0.7)
for part, names in pairs(parts) do
    handles[part] = {}
    for i, name in ipairs(names) do handles[part][i] = named(name) end
end
local page = named("Wardrobe page")
checkOneOfEach("the fresh menu")

math.randomseed(4)
for step = 1, 2500 do
    if not shown(page) then
        check.equal(tap("Select_Clothing", "Select_Hair"), true, "the wardrobe again")
    end
    local choices = {}
    for _, button in ipairs(buttons()) do
        if isUnder(button, page) then choices[#choices + 1] = button end
    end
    if #choices > 0 then tap(choices[math.random(#choices)]) end
    if advert() then finish_advert(true) end
    checkOneOfEach("tap " .. step)
    check.no_errors("tap " .. step)
end
