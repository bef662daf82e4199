-- A new player sees the title and its advert, reaches the menu, takes the hourly gift by watching a video, and
-- finds the coins again after a restart.
local check = require("check")

wait(0)
check.equal(scene(), "Intro", "the first scene")
check.eventually(2, function() return advert() == "app-open" end, "the app-open advert")
finish_advert(false)
check.eventually(7, function() return scene() == "Mainmenu" end, "the move to the menu")
wait(0.1)
check.equal(get("GobalCash", "TotalCash"), 0, "a new wallet")

check.equal(tap("GiftButton", "tap"), true, "the gift is ready at first")
wait(0.2)
check.equal(advert(), "rewarded", "the gift's video")
wait(5)
finish_advert(true)
wait(0.2)
check.equal(get("GobalCash", "TotalCash"), 1000, "the gift's coins")
check.equal(stored("SavedCash"), 1000, "the stored balance")

-- The timer now runs for an hour, so a second tap plays nothing.
tap("GiftButton", "tap")
wait(0.2)
check.equal(advert(), nil, "no video before the hour is up")
check.no_errors("the road to the gift")

restart()
wait(0)
check.equal(scene(), "Intro", "a new process starts at the title")
check.eventually(2, function() return advert() == "app-open" end, "each process shows its app-open advert")
finish_advert(false)
check.eventually(7, function() return scene() == "Mainmenu" end, "the menu again")
wait(0.1)
check.equal(get("GobalCash", "TotalCash"), 1000, "the coins after a restart")

-- The hour is kept across the restart, and a tap after it plays the video again.
tap("GiftButton", "tap")
wait(0.2)
check.equal(advert(), nil, "the hour survives a restart")
advance_clock(3600)
wait(1.2)
check.equal(tap("GiftButton", "tap"), true, "the gift is ready after an hour")
wait(0.2)
check.equal(advert(), "rewarded", "the second gift's video")
finish_advert(false)
wait(0.2)
check.equal(get("GobalCash", "TotalCash"), 1000, "a video closed early pays nothing")
check.no_errors("the second visit")
