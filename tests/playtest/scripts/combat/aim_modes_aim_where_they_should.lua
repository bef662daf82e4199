-- Each aim script, switched on in turn, aims where it should: the pointer at what lies under it or at nothing
-- over the sky, the pointer in a side view's plane, the stick round the gun, and the assistant toward an
-- enemy under the screen's centre.
local check = require("check")
local ground = require("combat_ground")

local function near(actual, expected, tolerance, what)
    for axis = 1, 3 do check.near(actual[axis], expected[axis], tolerance, what) end
end

local function lookAt() return get("Aiming", "lookAtPosition") end

local mouse = '"Zavtor.ActionScripts.AimOnMousePosition", Enabled = false'
local stick = '"Zavtor.ActionScripts.AimOnRightJoystickDirection", Enabled = false'

-- The pointer in 3D: low on the screen it lies on the ground in front, high up over the sky it is nothing.
ground({ { mouse, '"Zavtor.ActionScripts.AimOnMousePosition"' } })
point(640, 600)
wait(1)
local aim = lookAt()
check.near(aim[2], 0.1, 0.02, "on the ground, lifted off it by the normal offset")
check.equal(aim[3] > -12 and aim[3] < -6, true, "in front of the player: " .. aim[3])
point(640, 20)
wait(0.2)
near(lookAt(), { 0, 0, 0 }, 1e-6, "over the sky it aims at nothing")

-- The same with the last aim kept.
ground({ { mouse, '"Zavtor.ActionScripts.AimOnMousePosition", PreventResetingAimPosition = true' } })
point(640, 600)
wait(1)
local kept = lookAt()
point(640, 20)
wait(0.2)
near(lookAt(), kept, 1e-4, "the last aim is kept over the sky")

-- The pointer in a side view: level with the player it aims 3 m in front of the character's plane.
ground({ { mouse, '"Zavtor.ActionScripts.AimOnMousePosition", TwoDimensional = true' } })
point(640, 360)
wait(1)
aim = lookAt()
check.equal(aim[3] < -12, true, "toward the camera's side of the player: " .. aim[3])

-- The stick: straight ahead 5 m from the gun until it is pushed, then along its last push.
ground({ { stick, '"Zavtor.ActionScripts.AimOnRightJoystickDirection"' } })
local px, py, pz = position(named("Item Pivot"))
near(lookAt(), { px, py, pz + 5 }, 0.05, "ahead of the gun before any push")
hold("Look", 1, 0)
wait(0)
hold("Look", 0)
wait(0.1)
px, py, pz = position(named("Item Pivot"))
aim = lookAt()
check.near(aim[1] - px, 5, 0.3, "to the right after a push to the right")
check.equal(get("Aiming", "firingMode"), false, "letting go of the stick leaves firing mode")

-- The stick in a side view: up the screen is up.
ground({ { stick, '"Zavtor.ActionScripts.AimOnRightJoystickDirection", SidescrollerAimMode = true' } })
hold("Look", 0, 1)
wait(0)
check.equal(get("Aiming", "firingMode"), true, "a push raises the gun")
hold("Look", 0)
wait(0.1)
px, py, pz = position(named("Item Pivot"))
near(lookAt(), { px, py + 5, pz }, 0.05, "straight up in the side view")

-- The assistant turns the view toward the dummy under the centre of the screen.
local assistant = 'camera[#camera + 1] = { "Zavtor.CameraSystems.CameraAimAssistent", ' ..
    'TargetLayer = { layers.character, layers.world } }'
ground({ { "-- aim assistance", assistant } })
set_position(named("Player"), -8.55, 0, -10)
wait(0.2)
local pitch = get("CameraController", "pitchTarget")
wait(1)
check.equal(get("Zavtor.CameraSystems.CameraAimAssistent", "ObjectInCameraCenter"), named("Target Dummy"),
    "the dummy is under the centre")
local turned = pitch - get("CameraController", "pitchTarget")
check.equal(turned > 1, true, "the view tilts up toward a metre above the dummy's feet: " .. turned)
-- On an untagged crate it does nothing.
set_position(named("Player"), 0, 0, -10)
wait(0.2)
pitch = get("CameraController", "pitchTarget")
wait(0.5)
check.equal(get("CameraController", "pitchTarget"), pitch, "a crate does not draw the aim")
check.no_errors("the aim scripts")
