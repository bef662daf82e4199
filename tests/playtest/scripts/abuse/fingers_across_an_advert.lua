-- Two fingers tap an offer's "watch" and "not now" together: the video opens first and takes the other lift.
-- Once it is over, "not now" still closes the offer, by the mouse, by one finger or with another on "watch".
local check = require("check")

load_scene("Mainmenu")
wait(0.5)
check.equal(tap("Select_Weapon", "Select_Ump"), true, "the weapons page")
wait(0.2)

local offer = named("Ump confirmation")
local watch, notNow = named("Ump watch", offer), named("Ump not now", offer)
local ways = {
    { "the mouse", function() return tap(notNow) end },
    { "a finger", function() return tap_together(notNow) end },
    { "two fingers", function() return tap_together(notNow, watch) end },
}
for _, way in ipairs(ways) do
    local what, press = way[1], way[2]
    check.equal(tap("Reward_Ump", "Show_UI_AD"), true, what .. ": the offer opens")
    wait(0.2)
    check.equal(tap_together(watch, notNow), true, what .. ": both fingers")
    check.equal(advert(), "rewarded", what .. ": the video plays")
    wait(0.2)
    finish_advert(false)
    wait(0.2)
    check.equal(shown(offer), true, what .. ": an unwatched video leaves the offer open")
    check.equal(press(), true, what)
    wait(0.2)
    check.equal(shown(offer), false, "not now by " .. what .. " closes the offer")
    check.equal(advert(), nil, what .. ": no video")
end
check.no_errors("the offer")
