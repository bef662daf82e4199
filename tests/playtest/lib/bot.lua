-- A player for playtests that sees the level as positions and plays it only through input actions: it turns
-- the view with `look`, holds "Move", "Aim" and "Fire", and taps buttons like anyone else.
local bot = {}

local step = 1 / 20        -- s between its decisions
local shoulder = 0.55      -- m that the camera's line of sight runs to the right of the player
local eyeHeight = 1.6      -- m of the point that the camera orbits
local chest = 1.15         -- m above a zombie's feet that it aims at

local function angle(degrees)
    return (degrees + 180) % 360 - 180
end

local function flatDistance(ax, az, bx, bz)
    return math.sqrt((bx - ax) ^ 2 + (bz - az) ^ 2)
end

-- The rig that is the player: the level holds two and shows the one of the stored outfit.
function bot.player()
    return tagged("Player")[1]
end

function bot.where()
    local x, y, z = position(bot.player())
    return x, y, z
end

-- The zombies still standing, nearest first, each as { health =, x =, y =, z =, distance = }.
function bot.enemies()
    local px, _, pz = bot.where()
    local found, player = {}, name(bot.player())
    for _, health in ipairs(instances("Health")) do
        if name(health) ~= player and shown(health) and not get(health, "isDead") then
            local x, y, z = position(health)
            table.insert(found, { health = health, x = x, y = y, z = z, distance = flatDistance(px, pz, x, z) })
        end
    end
    table.sort(found, function(a, b) return a.distance < b.distance end)
    return found
end

-- How far the view must turn and tilt, in degrees, for the crosshair to lie on a point.
function bot.offFrom(x, y, z)
    local px, py, pz = bot.where()
    local distance = math.max(flatDistance(px, pz, x, z), 1)
    local bearing = math.deg(math.atan(x - px, z - pz))
    local yaw = bearing - math.deg(math.asin(math.min(shoulder / distance, 1)))
    local pitch = math.deg(math.atan(py + eyeHeight - y, distance))
    return angle(yaw - get("CameraController", "yawTarget")), get("CameraController", "pitchTarget") - pitch
end

-- Turns the view so that the crosshair lies on a point, and says how far off it was, in degrees.
function bot.aimAt(x, y, z)
    local turn, tilt = bot.offFrom(x, y, z)
    look(turn, tilt)
    return math.abs(turn) + math.abs(tilt)
end

-- Holds "Move" toward a point on the ground, as the view is turned; 0 stops.
function bot.moveToward(x, z, speed)
    local px, _, pz = bot.where()
    local yaw = math.rad(get("CameraController", "yawTarget"))
    local dx, dz = x - px, z - pz
    local length = math.sqrt(dx * dx + dz * dz)
    if length < 0.01 then return hold("Move", 0, 0) end
    dx, dz = dx / length, dz / length
    -- From the world into the view's frame: right is (cos, -sin), forward is (sin, cos).
    local right = dx * math.cos(yaw) - dz * math.sin(yaw)
    local forward = dx * math.sin(yaw) + dz * math.cos(yaw)
    hold("Move", right * (speed or 1), forward * (speed or 1))
end

local lastX, lastZ, stuckSince, sidestepUntil = 0, 0, 0, -1

-- Forgets where it was held still, for a new try; `play` does so itself.
function bot.freshWalk()
    lastX, lastZ, stuckSince, sidestepUntil = 0, 0, 0, -1
end

-- Walks toward a point, and steps to the side for a moment when something in the way has held it still.
function bot.walkToward(x, z, clock)
    local px, _, pz = bot.where()
    if clock < sidestepUntil then return bot.moveToward(px + (z - pz), pz - (x - px), 1) end
    if math.abs(px - lastX) + math.abs(pz - lastZ) > 0.4 then
        lastX, lastZ, stuckSince = px, pz, clock
    elseif clock - stuckSince > 0.8 then
        sidestepUntil, stuckSince = clock + 0.8, clock + 0.8
    end
    bot.moveToward(x, z, 1)
end

-- Runs toward a point, stepping aside as `walkToward` does.
function bot.runToward(x, z, clock)
    hold("Run", 1)
    bot.walkToward(x, z, clock)
end

function bot.stop()
    hold("Move", 0, 0)
    hold("Fire", 0)
    hold("Aim", 0)
    hold("Run", 0)
end

-- The nearest of the named objects that are still there, with its place.
function bot.nearestOf(prefix, count)
    local px, _, pz = bot.where()
    local best, bestX, bestZ, bestDistance
    for index = 1, count do
        local thing = named(prefix .. index)
        if thing and alive(thing) and shown(thing) then
            local x, _, z = position(thing)
            local distance = flatDistance(px, pz, x, z)
            if not bestDistance or distance < bestDistance then
                best, bestX, bestZ, bestDistance = thing, x, z, distance
            end
        end
    end
    return best, bestX, bestZ, bestDistance
end

-- Rounds left in the pistol, carried and loaded.
function bot.rounds()
    local pistol = instances("Firearm", bot.player())[1]
    return get(pistol, "totalBullets") + math.max(get(pistol, "bulletsInMagazine"), 0)
end

local shotReady = 0

-- One decision of a fight: aim at the nearest zombie within `reach` and fire once the aim is on it, backing
-- off from one that is too close. Returns true if there was one to fight.
function bot.fight(reach, clock)
    local enemies = bot.enemies()
    local target = enemies[1]
    if not target or target.distance > reach then
        hold("Fire", 0)
        hold("Aim", 0)
        return false
    end
    hold("Aim", 1)
    local off = bot.aimAt(target.x, target.y + chest, target.z)
    if target.distance < 3.5 then
        local px, _, pz = bot.where()
        bot.moveToward(2 * px - target.x, 2 * pz - target.z, 1)
    else
        hold("Move", 0, 0)
    end
    if off < 2 and clock >= shotReady then
        hold("Fire", 1)
        shotReady = clock + 0.26
    else
        hold("Fire", 0)
    end
    return true
end

-- Plays until `done()` or `seconds` of play have passed. `roam(clock)` decides what to do while no zombie is
-- within `reach` m, which may also be a function of nothing; `roam` returns nothing.
function bot.play(seconds, done, roam, reach)
    local clock = 0
    shotReady = 0
    bot.freshWalk()
    while clock < seconds and not done() do
        local armed = bot.rounds() > 0
        local within = type(reach) == "function" and reach() or reach or 26
        if not (armed and within > 0 and bot.fight(within, clock)) and roam then roam(clock) end
        wait(step)
        clock = clock + step
    end
    bot.stop()
    wait(0.1) -- for what the panel starts, such as the win's pay
    return done()
end

-- Walks to the nearest ammunition when the pistol runs low; returns true while it does.
function bot.restock(count)
    if bot.rounds() > 20 then return false end
    local box, x, z = bot.nearestOf("Ammunition ", count)
    if not box then return false end
    bot.moveToward(x, z, 1)
    hold("Run", 1)
    return true
end

-- Which end panel is up, if any.
function bot.ending()
    for _, panel in ipairs({ "Win", "Death", "Time-out" }) do
        local found = named(panel)
        if found and shown(found) then return panel end
    end
end

-- From a shown win panel: watches the video to the end, which pays 2000 and plays the level again, and then
-- goes back to the menu from the level's display. `check` is the playtest's.
function bot.claimAndLeave(level, check)
    local before = stored("SavedCash")
    check.equal(tap("Reward2000Coin", "ShowRewardVideo"), true, level .. ": the win panel offers a video")
    check.equal(advert(), "rewarded", level .. ": a rewarded video plays")
    finish_advert(true)
    wait(0.1)
    check.equal(stored("SavedCash"), before + 2000, level .. ": the whole video pays 2000")
    check.equal(tap("Reward2000Coin", "ShowRewardVideo"), false, level .. ": the reward is gone once paid")
    wait(4)
    check.equal(scene(), level, level .. ": the level plays again after the reward")
    check.equal(stored("level"), 1, level .. ": the win is counted")
    check.eventually(3, function() return time_scale() == 1 end, level .. ": the replay runs")
    check.eventually(3, function() return tap("LinkScene", "MENU_ACTION_GotoPage", "Mainmenu") end,
        level .. ": the display leads back to the menu")
    wait(1)
    check.equal(scene(), "Mainmenu", level .. ": back in the menu")
    check.equal(time_scale(), 1, level .. ": the menu runs")
    check.equal(stored("SavedCash"), before + 2000, level .. ": nothing more is paid on the way")
end

return bot
