-- In the shipped "Downtown", by input actions alone: the player turns to face the first zombie and then leaves
-- the view to the aim assistant while the zombie closes in and claws. The view leans toward the zombie, stays
-- within the pitch that the mouse can reach, and stays over the shoulder rather than looking down on the head.
local bot = require("bot")
local check = require("check")
local picture = require("picture")

local assistant = "Zavtor.CameraSystems.CameraAimAssistent"
local function pitch() return get("CameraController", "pitch") end

load_scene("Downtown")
wait(1.5)
local lowest = get("CameraController", "lowestPitch")
local highest = get("CameraController", "highestPitch")

-- Facing the nearest as it comes; once it is at arm's length the hand leaves the mouse.
check.eventually(30, function()
    local zombie = bot.enemies()[1]
    if zombie and zombie.distance > 1.5 then bot.aimAt(zombie.x, zombie.y + 1.15, zombie.z) end
    return zombie ~= nil and zombie.distance <= 1.5
end, "a zombie reaches the player")

local leaned, least, most = false, pitch(), pitch()
local start = get("CameraController", "pitchTarget")
for _ = 1, 6 * 60 do
    wait(0)
    local centre = get(assistant, "ObjectInCameraCenter")
    if centre and math.abs(get("CameraController", "pitchTarget") - start) > 1 then leaned = true end
    least, most = math.min(least, pitch()), math.max(most, pitch())
end
picture("downtown-close-fight")
check.equal(leaned, true, "the assistant leans the view in the fight")
check.equal(least >= lowest and most <= highest, true,
    ("within the mouse's %.0f to %.0f degrees: %.1f to %.1f"):format(lowest, highest, least, most))
check.equal(most <= 25, true, ("over the shoulder, at most 25 degrees down: %.1f"):format(most))
check.equal(bot.enemies()[1].distance <= 1.5, true, "the zombie is still at arm's length")
check.no_errors("a clean log")
