-- The player's character: a capsule that the physics moves, with health, aim, items and the controls. Levels put
-- one or more in the scene (one rig for each look) and the camera rig beside them.
--   name, position, rotation   of the rig's object
--   health                     hit points at the start, 400 unless given
--   items                      entries for the objects of its items, in the order that the next-item input
--                              goes through them
--   figure                     entries for the figure that shows, such as character.body's; without it the
--                              rig is a bare capsule with a "Spine" to aim at, as tests want
--   camera                     the name of the camera rig, "Camera Rig" unless given
--   abilities                  more components for the rig's object, such as vehicles.driver's
local layers = require("common.layers")

local rig = {}

function rig.player(options)
    local player = {
        name = options.name or "Player", tag = "Player", layer = layers.player,
        position = options.position, rotation = options.rotation,
        { "RigidBody", mass = 70, friction = 0, rotationLocked = true },
        { "CapsuleCollider", center = { 0, 0.9, 0 }, radius = 0.35, height = 1.8 },
        { "Health", maximum = options.health or 400 },
        { "BodyMovement" },
        { "Aiming", itemPivot = "Item Pivot", camera = options.camera or "Camera Rig" },
        { "Posing" },
        { "Inventory" },
        { "Character" },
        { "PlayerControl", camera = options.camera or "Camera Rig" },
        -- The dead fall limp; a bare capsule has no bones to let go.
        options.figure and { "RagdollController" } or false,
        { name = "Item Pivot", position = { 0.2, 1.4, 0.25 } },
        options.figure or { name = "Spine", position = { 0, 1.2, 0 } },
        { name = "Items", options.items or {} },
    }
    for _, ability in ipairs(options.abilities or {}) do table.insert(player, ability) end
    return player
end

-- The camera that orbits the player over the shoulder.
function rig.camera(options)
    options = options or {}
    return {
        name = options.name or "Camera Rig",
        { "CameraController", camera = "View", yawTarget = options.yaw or 0 },
        { name = "View", { "Camera" } },
    }
end

return rig
