-- Without a network the menu pauses behind a panel, and its retry button lets the game go on once the network
-- is back.
local check = require("check")

local page = probe_url()
probe_url("file:///no/such/page.html")
load_scene("Mainmenu")
wait(0.5)
check.equal(scene(), "Mainmenu", "the menu")
check.equal(shown(named("No connection")), true, "the panel")
check.equal(time_scale(), 0, "game time is frozen")
check.equal(banner(), false, "no banner before the check succeeds")

-- A retry that fails again changes nothing.
check.equal(tap("AD_CHecknet", "TryAgin"), true, "the retry button")
wait(0.5)
check.equal(shown(named("No connection")), true, "the panel after a failed retry")
check.equal(time_scale(), 0, "still frozen")

probe_url(page)
check.equal(tap("AD_CHecknet", "TryAgin"), true, "the retry button again")
wait(0.5)
check.equal(shown(named("No connection")), false, "the panel is gone")
check.equal(time_scale(), 1, "game time runs")
check.equal(banner(), true, "the menu's banner")

local lines = logged()
local failures = 0
for _, line in ipairs(lines) do
    if line == "info: Not_Internet" then failures = failures + 1 end
end
check.equal(failures, 2, "each failed check is logged")
