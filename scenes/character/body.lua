-- The one builder of a jointed, animated figure: the menu's character, the players and the zombies.
local skeleton = require("character.skeleton")

-- Returns the entries for a character's own object, whose origin is between the feet: its "Animator" and the
-- child "Skeleton". It is bare bones: what shows comes from character.looks or character.zombies.
--   animations   require("character.animations.player") or another of that folder
--   isViewpoint  true for the player
--   colliders    true for hit colliders on the bones
--   attached     entries by joint, such as { RightGrip = { pistol, rifle } }
--   scale        of the whole figure
return function(options)
    local colliders = options.colliders and require("character.hit_boxes") or {}
    return {
        { "Animator", animations = options.animations, isViewpoint = options.isViewpoint },
        skeleton.build(options.attached or {}, colliders, options.scale),
    }
end
