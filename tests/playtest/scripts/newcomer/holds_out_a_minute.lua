-- A first-time player, from a fresh save with the free pistol only, is still standing after the first minute
-- of "Stadium" and of "Depot", on each of 10 seeds.
local bot = require("bot")
local check = require("check")
local newcomer = require("newcomer")

for _, level in ipairs({ "Stadium", "Depot" }) do
    for seed = 1, 10 do
        reseed(seed)
        load_scene(level)
        wait(1)
        newcomer.reset(seed)
        newcomer.play(60, bot.ending, newcomer.heads[level])
        local health = get(instances("Health", bot.player())[1], "current")
        print(("%s, seed %d: %d hit points left after a minute"):format(level, seed, health))
        check.equal(bot.ending(), nil, ("%s, seed %d: the newcomer is still in the fight"):format(level, seed))
    end
end
check.no_errors("a newcomer's first minute")
