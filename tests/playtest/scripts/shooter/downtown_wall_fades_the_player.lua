-- In the shipped "Downtown", by input actions alone: the player backs down the street into the wall behind the
-- start. The camera is pushed in toward the player, the player fades smoothly instead of filling the view, and
-- both come back as the player walks away.
local check = require("check")
local picture = require("picture")

local function reach() return get("CameraController", "reach") end
local function opacity() return get("CameraController", "playerOpacity") end

load_scene("Downtown")
wait(1.5)
check.near(reach(), 3.25, 0.05, "the camera starts behind the shoulder")
check.equal(opacity(), 1, "the player shows in full")

-- Backing slowly, so that the camera passes every distance on its way in.
local halfFaded = false
hold("Move", 0, -0.4)
for _ = 1, 15 * 60 do
    wait(0)
    local r, o = reach(), opacity()
    if r > 1.3 then check.equal(o, 1, "no fade while the camera is well away") end
    if r > 0.8 and r < 1.0 and o > 0.2 and o < 0.8 then
        halfFaded = true
        picture("downtown-wall-half-faded")
    end
    if r < 0.3 then break end
end
hold("Move", 0, 0)
check.equal(halfFaded, true, "the player is half seen on the way in, not gone at once")
wait(0.5)
check.equal(reach() < 0.3, true, "the wall holds the camera right at the player: " .. reach())
check.near(opacity(), 0, 0.01, "the player is gone from a view that it would fill")
picture("downtown-backed-into-a-wall")

hold("Move", 0, 1)
wait(2)
hold("Move", 0, 0)
wait(2)
check.near(reach(), 3.25, 0.05, "the camera is back behind the shoulder")
check.equal(opacity(), 1, "and the player shows in full again")
check.no_errors("a clean log")
