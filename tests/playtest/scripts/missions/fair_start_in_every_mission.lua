-- What a stranger meets in each mission, whatever the level draws: no zombie within 10 m of the start, the card
-- of the controls out of the middle of the screen, no blow while it shows to one who stands and reads it, and
-- then a first zombie to reach them that is not a brute.
local bot = require("bot")
local check = require("check")
local picture = require("picture")

local brute = 220 -- hit points of a brute, the only kind with so many

local function fairStart(level, seed)
    local what = ("%s, seed %d"):format(level, seed)
    reseed(seed)
    load_scene(level)
    for _ = 1, 3 do
        wait(0)
        local nearest = bot.enemies()[1]
        check.equal(nearest.distance > 10, true, what .. ": the nearest zombie is 10 m off or more, got " ..
            nearest.distance)
    end

    check.eventually(1, function() return shown(named("Keys card")) end, what .. ": the card comes up")
    local width, height = screen_size()
    local left, top, right, bottom = screen_area(named("Keys card"))
    local clear = right < width * 3 / 8 or left > width * 5 / 8 or bottom < height * 3 / 8 or top > height * 5 / 8
    check.equal(clear, true, what .. ": the card keeps out of the middle of the screen")
    if seed == 1 then picture(level:lower() .. "_start") end

    local health = instances("Health", bot.player())[1]
    local full, clock = get(health, "current"), 0
    while shown(named("Controls card")) do
        check.equal(get(health, "current"), full, ("%s: no blow while the card shows, at %.1f s"):format(what, clock))
        check.equal(clock < 11, true, what .. ": the card goes by itself")
        wait(0.1)
        clock = clock + 0.1
    end

    while get(health, "current") == full do
        check.equal(clock < 90, true, what .. ": the dead come for one who stands still")
        wait(0.05)
        clock = clock + 0.05
    end
    local striker = bot.enemies()[1]
    check.equal(striker.distance < 3, true, what .. ": the blow came from the nearest")
    check.equal(get(striker.health, "maximum") < brute, true,
        ("%s: the first to strike, at %.1f s, is no brute"):format(what, clock))
end

for _, level in ipairs({ "Downtown", "Depot", "Stadium" }) do
    for seed = 1, 6 do fairStart(level, seed) end
end
check.no_errors("a fair start")
