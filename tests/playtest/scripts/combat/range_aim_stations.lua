-- In the shipped "Range", by walking and input actions alone: each aim pad south of the start gives the player
-- its aim and a view that holds still, and each aims where it should; the shoulder pad gives the crosshair back.
local check = require("check")
local picture = require("picture")

local function lookAt() return get("Aiming", "lookAtPosition") end

local function near(actual, expected, tolerance, what)
    for axis = 1, 3 do check.near(actual[axis], expected[axis], tolerance, what) end
end

-- Walks to (x, z) by the stick, steered by the heading of the view that the player sees, which a fixed view
-- keeps however its targets have been pushed.
local function walkTo(x, z)
    local player = tagged("Player")[1]
    for _ = 1, 300 do
        local px, _, pz = position(player)
        local dx, dz = x - px, z - pz
        local distance = math.sqrt(dx * dx + dz * dz)
        if distance < 0.3 then break end
        local fx, _, fz = forward(get(get("Aiming", "camera"), "camera"))
        local length = math.sqrt(fx * fx + fz * fz)
        fx, fz = fx / length, fz / length
        local scale = math.min(distance, 1)
        hold("Move", (dx * fz - dz * fx) / distance * scale, (dx * fx + dz * fz) / distance * scale)
        wait(0.1)
    end
    hold("Move", 0, 0)
    wait(0.5)
end

local function stepOnto(pad)
    local x, _, z = position(named(pad .. " pad"))
    walkTo(x, z)
    check.equal(name(get("Aiming", "camera")), ({
        ["SHOULDER AIM"] = "Camera Rig", ["MOUSE AIM"] = "Top View", ["MOUSE SIDE VIEW"] = "Side View",
        ["STICK AIM"] = "Top View", ["STICK SIDE VIEW"] = "Side View" })[pad], pad .. ": its view")
    check.equal(shown(named("Crosshair")), pad == "SHOULDER AIM", pad .. ": the crosshair only at the shoulder")
    picture("range-aim-" .. pad:lower():gsub(" ", "-"))
end

-- Where a ray from a camera along its view meets the ground.
local function groundUnderCentre(camera)
    local x, y, z = position(named(camera))
    local fx, fy, fz = forward(named(camera))
    local along = -y / fy
    return { x + fx * along, 0, z + fz * along }
end

load_scene("Range")
wait(1.5)
check.equal(shown(named("Crosshair")), true, "the crosshair at the start")

-- The pointer from above: under the centre of the screen it lies on the ground, lifted by the normal offset.
stepOnto("MOUSE AIM")
point(640, 360)
wait(1)
local under = groundUnderCentre("Top View Camera")
near(lookAt(), { under[1], 0.1, under[3] }, 0.05, "the pointer aims at the ground under it")
local far = lookAt()[3]
point(640, 650)
wait(1)
check.equal(lookAt()[3] < far - 1, true, "lower on the screen is nearer the camera: " .. lookAt()[3])
-- Walking off the pad under its sign, the view keeps its distance: the sign does not pull the camera in.
local player = tagged("Player")[1]
hold("Move", 0, 1)
local closest = math.huge
for _ = 1, 20 do
    wait(0.05)
    local x, y, z = position(player)
    local cx, cy, cz = position(named("Top View Camera"))
    closest = math.min(closest, math.sqrt((cx - x) ^ 2 + (cy - y - 1.2) ^ 2 + (cz - z) ^ 2))
end
hold("Move", 0, 0)
check.near(closest, 9, 0.1, "the view stays 9 m off")

-- The pointer in the side view: over the player it aims 3 m toward the camera; well to one side, in the
-- player's own plane.
stepOnto("MOUSE SIDE VIEW")
local px, _, pz = position(tagged("Player")[1])
point(640, 360)
wait(1)
check.near(lookAt()[3], pz - 3, 0.1, "over the player, toward the camera")
point(1100, 360)
wait(1)
local aim = lookAt()
check.near(aim[3], pz, 0.05, "to one side, in the player's plane")
check.equal(aim[1] > px + 2, true, "and to the right: " .. aim[1] - px)

-- The stick from above: pushed right, it aims 5 m to the right of the gun, and the view does not turn with it.
stepOnto("STICK AIM")
local fx, fy, fz = forward(named("Top View Camera"))
hold("Look", 1, 0)
wait(0.5)
local gx, gy, gz = position(named("Item Pivot"))
near(lookAt(), { gx + 5, gy, gz }, 0.3, "right of the gun")
check.equal(get("Aiming", "firingMode"), true, "a push raises the gun")
hold("Look", 0)
wait(0.1)
local ax, ay, az = forward(named("Top View Camera"))
near({ ax, ay, az }, { fx, fy, fz }, 1e-4, "the view holds still under the stick")
check.equal(get("Aiming", "firingMode"), false, "letting go lowers it")

-- The stick in the side view: up is up, and left is left.
stepOnto("STICK SIDE VIEW")
hold("Look", 0, 1)
wait(0.3)
gx, gy, gz = position(named("Item Pivot"))
near(lookAt(), { gx, gy + 5, gz }, 0.1, "straight up")
hold("Look", -1, 0)
wait(0.3)
gx, gy, gz = position(named("Item Pivot"))
near(lookAt(), { gx - 5, gy, gz }, 0.1, "to the left")
hold("Look", 0)

-- Back at the shoulder the crosshair aims again.
stepOnto("SHOULDER AIM")
wait(0.2)
near(lookAt(), { 0, 0, 0 }, 1e-6, "the crosshair aims: no aim point is set")
hold("Look", 1, 0)
wait(0.2)
hold("Look", 0)
wait(0.1)
near(lookAt(), { 0, 0, 0 }, 1e-6, "the stick aims no more")
check.no_errors("the aim stations")
