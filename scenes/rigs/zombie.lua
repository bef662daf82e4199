-- A zombie: a character that slides over the walkable ground, with claws and a brain.
--   name, position, rotation   of its object
--   health                     hit points, 100 unless given
--   brain                      the fields of its "Zavtor.AI.ZombieAI"
--   figure                     entries for the figure that shows, such as character.zombies' body; without it
--                              it is a bare capsule with a "Spine"
--   claws                      fields for its claws
--   died                       the bindings of its health's death event
--   corpseSeconds              how long the body stays after death; for ever unless given
--   plainBody                  true to leave out the body parts of a figure, which make head shots count five
--                              times
local items = require("rigs.items")
local layers = require("common.layers")

return function(options)
    local brain = { "Zavtor.AI.ZombieAI" }
    for key, value in pairs(options.brain or {}) do brain[key] = value end
    return {
        name = options.name or "Zombie", tag = "Enemy", layer = layers.character,
        position = options.position, rotation = options.rotation,
        { "RigidBody", kinematic = true },
        { "CapsuleCollider", center = { 0, 0.9, 0 }, radius = 0.35, height = 1.8 },
        { "Health", maximum = options.health or 100, died = options.died },
        { "GroundMovement", walkSpeed = 1.4, runSpeed = 3.6 },
        { "Aiming" },
        { "Posing" },
        { "Inventory" },
        { "Character", corpseSeconds = options.corpseSeconds or 0 },
        brain,
        options.figure and not options.plainBody and { "Zavtor.ArmorSystem.DamageableBody" } or false,
        options.figure and { "RagdollController" } or false,
        options.figure or { name = "Spine", position = { 0, 1.2, 0 } },
        { name = "Hands", items.claws(options.claws) },
    }
end
