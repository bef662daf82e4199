-- A player on a phone, held wide (20:9) or on a tablet (4:3), goes through every page, tab, level and end
-- panel by finger alone. Wherever they are, every button on show lies wholly on the screen, and every one
-- that can be pressed is on top where its centre is and clear of the adverts.
local check = require("check")
local picture = require("picture")

local shapes = { { 2400, 1080, "wide" }, { 1024, 768, "tablet" } }
local width, height, shape

local function isUnder(handle, ancestor)
    while handle do
        if handle == ancestor then return true end
        handle = parent(handle)
    end
    return false
end

local function contains(list, wanted)
    for _, each in ipairs(list) do
        if each == wanted then return true end
    end
    return false
end

-- Checks every shown button; those outside `front` (a modal that is up) are behind it and only need to fit.
local function checkButtons(where, front)
    local what = shape .. ", " .. where
    local pressable, covered, seen = buttons(), covered(), 0
    for _, button in ipairs(instances("Button")) do
        if shown(button) then
            local left, top, right, bottom = screen_area(button)
            local name = what .. ": " .. name(button)
            check.equal(left >= -0.5 and top >= -0.5 and right <= width + 0.5 and bottom <= height + 0.5, true,
                name .. " lies on the screen")
            if interactable(button) and (not front or isUnder(button, front)) then
                check.equal(contains(pressable, button), true, name .. " is on top")
                check.equal(contains(covered, button), false, name .. " is clear of the adverts")
                seen = seen + 1
            end
        end
    end
    check.equal(seen > 0, true, what .. ": something to press")
    picture(shape .. " " .. where)
end

-- The first shown button of that name, touched by a finger.
local function press(buttonName, where)
    for _, button in ipairs(buttons()) do
        if name(button) == buttonName then
            touch(button)
            wait(0.3)
            if advert() then finish_advert(false) wait(0.1) end
            return
        end
    end
    error(("%s, %s: no %s to touch"):format(shape, where, buttonName))
end

local function shownNamed(pattern)
    for _, button in ipairs(buttons()) do
        if name(button):find(pattern) then return name(button) end
    end
end

-- The confirmation that a video button opens, and the way out of it; a video that plays at once has been
-- closed by `press`.
local function confirmVideo(where)
    local video = shownNamed("^Reward")
    if not video then return end
    press(video, where)
    for _, modal in ipairs(instances("Modal")) do
        if shown(modal) then
            checkButtons(where .. " " .. video .. " confirmation", named(name(modal)))
            press(shownNamed(" not now$"), where)
            return
        end
    end
end

-- Each tab in turn, stepping through its items where it has a carousel, longest 16.
local function pressEach(suffix, where)
    local names = {}
    for _, button in ipairs(buttons()) do
        if name(button):sub(-#suffix) == suffix then names[#names + 1] = name(button) end
    end
    check.equal(#names > 5, true, where .. ": its tabs")
    for _, tab in ipairs(names) do
        press(tab, where)
        for _, other in ipairs(names) do
            check.equal(shown(named(other .. " chosen")), other == tab, where .. " " .. tab .. ": the bar under "
                .. other)
        end
        checkButtons(where .. " " .. tab)
        confirmVideo(where .. " " .. tab)
        local next = shownNamed("^Next ")
        for step = 1, next and 16 or 0 do
            press(next, where .. " " .. tab)
            checkButtons(where .. " " .. tab .. " item " .. step)
        end
    end
end

local function goTo(scene_name, button, where)
    press(button, where)
    check.eventually(3, function() return scene() == scene_name end, shape .. ": " .. button .. " leads on")
    wait(1.5)
end

-- A level with the controls card up, then the touch controls, then each end panel in turn, each on a new try
-- through the retry of the one before, since a panel puts away those that would follow it.
local function level(levelName, ends)
    local stick = instances("TouchStick")[1]
    check.equal(shown(named("Controls card")), true, shape .. ", " .. levelName .. ": the card of the controls")
    check.equal(shown(named("Touch card")), true, shape .. ", " .. levelName .. ": its touch variant")
    checkButtons(levelName)
    touch(stick)
    wait(0.2)
    check.equal(shown(named("Controls card")), false, shape .. ", " .. levelName .. ": a touch dismisses it")
    for _, ending in ipairs(ends) do
        local panel = named(ending)
        set_active(panel, true)
        wait(1)
        -- The time-out brings a full-screen advert with it, which the player closes first.
        if advert() then finish_advert(false) wait(0.1) end
        checkButtons(levelName .. " " .. ending, panel)
        press("Retry", levelName .. " " .. ending)
        wait(1.5)
        check.equal(shown(named(ending)), false, shape .. ", " .. levelName .. ": a new try after " .. ending)
    end
end

store("SavedCash", 100000)
for _, size in ipairs(shapes) do
    width, height, shape = size[1], size[2], size[3]
    screen_size(width, height)
    load_scene("Mainmenu")
    wait(1.5)
    checkButtons("home")

    press("Weapons", "home")
    checkButtons("weapons")
    pressEach(" tab", "weapons")
    press("Back", "weapons")

    press("Wardrobe", "home")
    checkButtons("wardrobe")
    pressEach(" tab", "wardrobe")
    press("Back", "wardrobe")

    goTo("Range", "Range", "home")
    level("Range", {})
    goTo("Mainmenu", "Menu", "Range")

    for _, mission in ipairs({ "Downtown", "Depot", "Stadium" }) do
        goTo(mission, mission, "home")
        level(mission, mission == "Stadium" and { "Win", "Death" } or { "Win", "Death", "Time-out" })
        goTo("Mainmenu", "Menu", mission)
    end

    press("Random mission", "home")
    check.eventually(3, function() return scene() == "Downtown" or scene() == "Depot" or scene() == "Stadium" end,
        shape .. ": a random mission")
    check.no_errors(shape)
end
