-- The home page's bonus pays its coins behind a short advert, and then rests for four hours with a countdown,
-- which a clock set back ends at once.
local check = require("check")

load_scene("Mainmenu")
wait(0.2)
check.equal(text(named("Bonus rest")), "WATCH ADS", "a bonus ready at first")
check.equal(tap("ButtonTimerScript", "ButtonClick"), true, "the bonus")
check.equal(advert(), "interstitial", "its advert")
finish_advert(false)
wait(0.1)
check.equal(get("GobalCash", "TotalCash"), 250, "its coins")
check.equal(interactable(named("Bonus button")), false, "a resting bonus")
check.equal(text(named("Bonus rest")), "4:00:00s", "the countdown")

advance_clock(3600)
wait(0.1)
check.equal(text(named("Bonus rest")), "3:00:00s", "an hour later")
check.equal(tap("ButtonTimerScript", "ButtonClick"), false, "no bonus while it rests")

advance_clock(-7200)
wait(0.1)
check.equal(interactable(named("Bonus button")), true, "a clock set back ends the rest")
check.equal(text(named("Bonus rest")), "WATCH ADS", "the ready text")
check.no_errors("the bonus")
