-- The vehicle yard for playtests, and what a player does there with nothing but input actions: walk to a
-- place, press Interact, drive by the stick and brake.
local ground = {}

local drive = "Zavtor.ActionScripts.DriveVehicles"
ground.drive = drive

function ground.load()
    local here = debug.getinfo(1, "S").source:sub(2):match("(.*/)")
    local file = assert(io.open(here .. "../scenes/vehicle_ground.lua"))
    load_source(file:read("a"))
    file:close()
    wait(0.5)
end

function ground.press(action)
    hold(action, 1)
    wait(0.05)
    hold(action, 0)
end

-- Walks the player to within half a metre of (x, z), steering the stick against the camera's heading.
function ground.walk_to(x, z, seconds)
    local player = tagged("Player")[1]  -- the rig that is shown, wherever it is named
    hold("Run", 1)
    for _ = 1, math.ceil((seconds or 30) * 10) do
        local px, _, pz = position(player)
        local dx, dz = x - px, z - pz
        local distance = math.sqrt(dx * dx + dz * dz)
        if distance < 0.5 then break end
        local yaw = math.rad(get("CameraController", "yawTarget"))
        local sx = (dx * math.cos(yaw) - dz * math.sin(yaw)) / distance
        local sy = (dx * math.sin(yaw) + dz * math.cos(yaw)) / distance
        local scale = distance < 2 and 0.4 or 1
        hold("Move", sx * scale, sy * scale)
        wait(0.1)
    end
    hold("Move", 0, 0)
    hold("Run", 0)
    wait(0.8)
end

function ground.flat_distance(ax, az, bx, bz)
    return math.sqrt((ax - bx) ^ 2 + (az - bz) ^ 2)
end

return ground
