-- Every scene checks the connection from the start, and no banner or rectangle lies over a button that the
-- player may need, whatever adverts the scene before it left up.
local check = require("check")

load_scene("Mainmenu")
wait(0.5)
check.equal(banner(), true, "the menu's banner")
check.equal(rectangle(), false, "the menu hides the rectangle")

for _, name in ipairs({ "Intro", "Mainmenu", "Loading", "Downtown", "Depot", "Stadium", "Range", "Mainmenu" }) do
    load_scene(name)
    wait(0.5)
    if advert() then finish_advert(false) end
    check.equal(components().AD_CHecknet, 1, scene() .. " carries one connectivity check")
    check.equal(shown(instances("AD_CHecknet")[1]), true, scene() .. "'s check is shown from the start")
    local covered = covered()
    check.equal(#covered, 0, scene() .. ": a button under an advert, such as " ..
        (covered[1] and _G.name(covered[1]) or "none"))
end
check.no_errors("the adverts")
