-- The locker against the depot's south fence stands up to the pistol and breaks open under the bought sniper
-- rifle's heavy rounds, showing the rounds it held, which the player then picks up.
local bot = require("bot")
local check = require("check")
local picture = require("picture")

store("SavedCash", 20000)
load_scene("Mainmenu")
wait(0.3)
check.equal(tap("Select_Weapon", "Select_Ump"), true, "the weapons page")
check.equal(tap("Select_Weapon", "Select_Sniper"), true, "the sniper's tab")
wait(0.1)
check.equal(tap("Unlockables_Gun", "Unlock_Sniper20"), true, "the sniper bought")
wait(0.1)

load_scene("Depot")
wait(1)
local locker, stash = named("Locker"), named("Locker stash")
check.equal(shown(stash), false, "the locker holds its rounds out of sight")

-- In front of the locker, facing it.
local lx, _, lz = position(locker)
for _ = 1, 200 do
    local px, _, pz = bot.where()
    if math.abs(px - lx) + math.abs(pz - (lz + 6)) < 0.5 then break end
    bot.moveToward(lx, lz + 6, 1)
    wait(0.05)
end
bot.stop()

local function fire()
    for _ = 1, 30 do
        if bot.aimAt(lx, 1, lz) < 0.3 then break end
        wait(0.05)
    end
    hold("Fire", 1)
    wait(0.1)
    hold("Fire", 0)
    wait(1.2)
end

fire()
fire()
check.equal(alive(locker), true, "pistol rounds do not open it")

hold("NextItem", 1)
wait(0.1)
hold("NextItem", 0)
wait(0.6)
check.equal(get(get("Inventory", "held"), "displayName"), "Sniper", "the sniper in hand")
fire()
check.eventually(1, function() return not alive(locker) end, "a heavy round breaks it")
check.equal(shown(stash), true, "and shows what it held")
picture("depot_locker_open")

local before = get(instances("Firearm", named("Sniper", bot.player()))[1], "totalBullets")
for _ = 1, 200 do
    if not alive(stash) then break end
    bot.moveToward(lx, lz, 1)
    wait(0.05)
end
bot.stop()
check.equal(alive(stash), false, "the rounds are picked up")
check.equal(get(instances("Firearm", named("Sniper", bot.player()))[1], "totalBullets") > before, true,
    "into the sniper")
check.no_errors("the locker")
