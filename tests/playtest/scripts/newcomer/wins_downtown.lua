-- A first-time player, from a fresh save with the free pistol only, wins "Downtown" on most seeds: at least 7
-- of the 10 that it plays, each a new try of the level.
local check = require("check")
local newcomer = require("newcomer")

check.equal(stored("Level1"), 0, "no character level is bought")
check.equal(stored("SavedCashUmpAD") + stored("Ump"), 0, "nor any gun")
local wins = 0
for seed = 1, 10 do
    local ending = newcomer.try("Downtown", seed, 160)
    if ending == "Win" then wins = wins + 1 end
    print(("Downtown, seed %d: %s with %d kills and %s on the clock"):format(seed, ending or "nothing",
        get("_WinOnKills", "Score"), text(named("Clock"))))
end
check.equal(wins >= 7, true, ("the newcomer wins on 7 seeds of 10 or more, got %d"):format(wins))
check.no_errors("a newcomer downtown")
