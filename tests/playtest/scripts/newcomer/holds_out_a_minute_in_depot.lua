-- A first-time player, from a fresh save with the free pistol only, is still standing after the first minute
-- of "Depot", on each of 10 seeds.
local bot = require("bot")
local check = require("check")
local newcomer = require("newcomer")

for seed = 1, 10 do
    local ending = newcomer.try("Depot", seed, 60)
    local health = get(instances("Health", bot.player())[1], "current")
    print(("Depot, seed %d: %d hit points left after a minute"):format(seed, health))
    check.equal(ending, nil, ("Depot, seed %d: the newcomer is still in the fight"):format(seed))
end
check.no_errors("a newcomer's first minute in Depot")
