-- In the shipped "Range", by the stick, the view and the jump alone: the player climbs to the small planet's
-- deck, steps off onto the ball, walks right round it (over its side and upside down underneath), jumps back up
-- onto the deck and walks down to the ground, upright again.
local check = require("check")
local picture = require("picture")

load_scene("Range")
wait(1)
local player = tagged("Player")[1]
local cx, cy, cz = position(named("Planet ball"))

local function up() return get("BodyMovement", "up") end
local function where() return position(player) end
-- Degrees round the ball's east-west circle: 0 on top, 90 on the east side, 180 underneath, 270 on the west.
local function round()
    local x, y = where()
    return math.deg(math.atan(x - cx, y - cy)) % 360
end
local function walkUntil(seconds, done)
    for _ = 1, seconds * 20 do
        if done() then return true end
        wait(0.05)
    end
    return done()
end

-- The foot of the steps is a walk from the start; the test begins there.
set_position(player, cx, 0, 16)
wait(0.5)
hold("Move", 0, 1)
check.equal(walkUntil(15, function() local _, y = where(); return y > 9 end), true, "up the steps to the deck")
picture("planet_deck")
check.equal(walkUntil(5, function() local _, _, z = where(); return z > cz + 0.5 end), true, "off the deck")
check.equal(up()[2] > 0.95, true, "standing on the top of the ball, nearly upright")
hold("Move", 0, 0)
wait(0.3)
picture("planet_top")

-- Turned to face east, the player walks the ball's circle; the view's heading turns with its up.
look(90, 0)
wait(0.5)
hold("Move", 0, 1)
local quarter = { 90, 180, 270 }
local names = { "planet_side", "planet_underneath", "planet_far_side" }
for index, angle in ipairs(quarter) do
    check.equal(walkUntil(8, function() return round() >= angle and round() < angle + 20 end), true,
        "reached " .. angle .. " degrees round")
    -- Its up turns smoothly, so it lags a walk a little: the player stops to be measured.
    hold("Move", 0, 0)
    wait(0.4)
    local u = up()
    local x, y = where()
    local radial = { (x - cx) / 3, (y - cy) / 3 }
    check.near(u[1], radial[1], 0.2, "standing on the ball at " .. angle .. " degrees")
    check.near(u[2], radial[2], 0.2, "standing on the ball at " .. angle .. " degrees")
    check.near(math.sqrt((x - cx) ^ 2 + (y - cy) ^ 2), 3, 0.15, "feet on the ball at " .. angle .. " degrees")
    picture(names[index])
    -- The jump's animation carries it while it stands upright or upside down, not on the ball's side; either
    -- way it lands back on the ball.
    if angle ~= 270 then
        hold("Jump", 1)
        wait(0.1)
        hold("Jump", 0)
        check.equal(get("BodyMovement", "isJumping"), true, "a jump at " .. angle .. " degrees")
        check.equal(get("BodyMovement", "rootMotion"), angle == 180, "root motion of a jump at " .. angle)
        check.equal(walkUntil(2, function() return get("BodyMovement", "isGrounded") end), true,
            "landed at " .. angle .. " degrees")
        local lx, ly = where()
        check.near(math.sqrt((lx - cx) ^ 2 + (ly - cy) ^ 2), 3, 0.15, "back on the ball")
    end
    hold("Move", 0, 1)
end
check.equal(walkUntil(8, function() return round() > 355 or round() < 10 end), true, "back on top")
check.equal(up()[2] > 0.9, true, "upright again on top")

-- Facing south, a jump at the deck's end climbs back onto it, out of the field's grip.
hold("Move", 0, 0)
look(90, 0)
wait(0.5)
hold("Move", 0, 1)
check.equal(walkUntil(3, function() local _, _, z = where(); return z < cz + 0.2 end), true, "to the deck")
hold("Jump", 1)
wait(0.1)
hold("Jump", 0)
check.equal(walkUntil(3, function() local _, y, z = where(); return z < cz - 1 and y > 9 end), true,
    "onto the deck")
picture("planet_step_off")
check.equal(walkUntil(15, function() local _, y = where(); return y < 0.05 end), true, "down the steps")
hold("Move", 0, 0)
wait(0.5)
local u = up()
check.near(u[2], 1, 1e-4, "upright on the ground")
check.equal(get("BodyMovement", "isGrounded"), true, "standing on the ground")
picture("planet_ground")
check.no_errors("the walk round the planet")
