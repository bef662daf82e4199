-- By input actions alone the player walks to each kind of vehicle, gets in, drives 50 m, turns, stops and
-- gets out beside it.
local check = require("check")
local ground = require("vehicle_ground")

ground.load()
local player = named("Player")

local function name_of(handle)
    return handle and name(handle)
end

local function heading(vehicle)
    local x, _, z = forward(vehicle)
    return math.deg(math.atan(x, z))
end

local function tryKind(name, stand)
    local vehicle = named(name)
    ground.walk_to(stand[1], stand[2])
    check.equal(name_of(get(ground.drive, "NearestVehicle")), name, name .. " is the nearest")
    ground.press("Interact")
    check.eventually(0.5, function() return get(ground.drive, "IsDriving") end, "driving the " .. name)
    local driven = get(ground.drive, "CurrentVehicle")

    local startX, _, startZ = position(vehicle)
    local startHeading = heading(vehicle)
    hold("Move", 0, 1)
    check.eventually(20, function()
        local x, _, z = position(vehicle)
        return ground.flat_distance(x, z, startX, startZ) >= 50
    end, name .. " drives 50 m")
    hold("Move", 1, 1)
    check.eventually(6, function() return math.abs(heading(vehicle) - startHeading) > 45 end, name .. " turns")

    hold("Move", 0, 0)
    hold("Jump", 1)
    check.eventually(8, function()
        return math.abs(get(driven, "ForwardSpeed")) < 0.2
    end, name .. " stops")
    hold("Jump", 0)
    check.equal(get(ground.drive, "IsDriving"), true, "still in the " .. name)

    ground.press("Interact")
    wait(0.5)
    check.equal(get(ground.drive, "IsDriving"), false, "out of the " .. name)
    local px, py, pz = position(player)
    local vx, _, vz = position(vehicle)
    check.near(py, 0, 0.1, "standing on the ground beside the " .. name)
    check.equal(ground.flat_distance(px, pz, vx, vz) < 3, true, "beside the " .. name)
end

tryKind("Car", { 0.4, -60 })
tryKind("Motorcycle", { -4.8, -60 })
tryKind("Bicycle", { -9.8, -60 })
check.no_errors("a clean log")
