-- In "Stadium" the view, left alone with a zombie under the crosshair, is drawn to high on its chest, 1.45 m above
-- its feet; with a stand under the crosshair it stays where it was.
local bot = require("bot")
local check = require("check")

load_scene("Stadium")
wait(1)
local assistant = "Zavtor.CameraSystems.CameraAimAssistent"

-- The offset of an object's tag is looked up by a class-wide function, described with its parameters.
check.equal(table.concat(names()[assistant].functions["TargetTagOffset.GetUpOffset"], ", "),
    "targetTagList, objectTag", "the offset's look-up and its parameters")

-- The nearest of the first wave, on its way in, with the crosshair low on it.
local zombie = bot.enemies()[1]
-- The view follows its targets smoothly, so the bot holds the aim until the view has caught up.
local x, y, z
for _ = 1, 30 do
    x, y, z = position(zombie.health)
    bot.aimAt(x, y + 0.6, z)
    wait(0)
end
check.equal(get(assistant, "ObjectInCameraCenter") ~= nil and name(get(assistant, "ObjectInCameraCenter")),
    name(zombie.health), "the zombie under the crosshair")
local _, before = bot.offFrom(x, y + 1.45, z)
wait(0.5)
x, y, z = position(zombie.health)
local turn, after = bot.offFrom(x, y + 1.45, z)
check.equal(math.abs(after) < math.abs(before) / 2, true,
    ("the view tilts toward its middle: %.2f then %.2f degrees off"):format(before, after))
check.equal(math.abs(turn) < 1, true, "and keeps on it sideways")

-- The north stand, which is no zombie.
for _ = 1, 30 do
    bot.aimAt(0, 3, 29)
    wait(0)
end
local yaw, pitch = get("CameraController", "yawTarget"), get("CameraController", "pitchTarget")
wait(0.5)
check.near(get("CameraController", "yawTarget"), yaw, 0.01, "a stand draws nothing sideways")
check.near(get("CameraController", "pitchTarget"), pitch, 0.01, "nor up or down")
check.no_errors("the aim assistant")
