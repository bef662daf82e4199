-- The layers an object can be on; src/platform/scene/layers.h has the same numbers.
return {
    world = 0,
    player = 8,
    character = 9, -- every character but the player
    vehicle = 10,
    projectile = 11,
    debris = 12,
    zone = 13, -- trigger volumes: pick-ups, cover, entry areas
    corpse = 14, -- the limbs of the limp dead
    bone = 15, -- body-part colliders: found by queries, never stepped
    corpseAtRest = 16, -- limbs that have come to rest for good
}
