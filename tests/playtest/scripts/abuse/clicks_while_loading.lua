-- A click made while a scene loads arrives in its first frame, and must find every component started: each
-- button of the menu's first page, pressed and released before the menu's first frame, does what it does
-- without an error.
local check = require("check")

local function reload(name)
    load_scene(name)
    wait(0)
    check.equal(scene(), name, "the scene loaded")
end

-- Presses and releases at the centre of a button, in the frame that comes next.
local function clickSoon(x, y)
    finger(0, "down", x, y)
    finger(0, "up", x, y)
end

reload("Mainmenu")
wait(1)
if advert() then finish_advert(false) end
local places = {}
for _, button in ipairs(buttons()) do
    local x, y = screen_point(button)
    places[#places + 1] = { name = name(button), x = x, y = y }
end
check.equal(#places > 5, true, "buttons on the menu's first page")
logged()

for _, place in ipairs(places) do
    reload("Mainmenu")
    clickSoon(place.x, place.y)
    wait(0.5)
    if advert() then finish_advert(false) end
    for _, line in ipairs(logged()) do
        check.equal(line:find("^error") == nil, true, ("a first-frame click on %s: %s"):format(place.name, line))
    end
end
