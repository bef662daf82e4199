-- Two hundred scene loads in a row leave no bodies, objects or memory behind.
local check = require("check")

local order = { "Mainmenu", "Loading", "Downtown", "Depot", "Stadium", "Range", "Intro" }

local function resident()
    local status = assert(io.open("/proc/self/status"))
    local kilobytes = tonumber(status:read("a"):match("VmRSS:%s*(%d+)"))
    status:close()
    return kilobytes
end

local function loadRound(round)
    for _, name in ipairs(order) do
        load_scene(name)
        wait(0)
        if advert() then finish_advert(false) end
    end
    return round
end

local counts = {}
for round = 1, 4 do
    loadRound(round)
    load_scene("Mainmenu")
    wait(0)
    counts[round] = { bodies = bodies(), objects = object_count() }
end
local settled = resident()
for round = 5, 200 // #order do loadRound(round) end
load_scene("Mainmenu")
wait(0)

check.equal(bodies(), counts[4].bodies, "physics bodies in the menu")
check.equal(object_count(), counts[4].objects, "objects in the menu")
-- The address sanitizer holds freed memory back on purpose; there its leak check at exit stands for this figure.
local maps = assert(io.open("/proc/self/maps"))
local sanitized = maps:read("a"):find("libasan") ~= nil
maps:close()
local grown = resident() - settled
check.equal(sanitized or grown < 20 * 1024, true, ("memory grew by %d KiB"):format(grown))
check.no_errors("the loads")
