#pragma once

#include "platform/scene/layers.h"

namespace holdout {

/// The layers whose solids a solid on `layer` collides with.
///
/// Crowds keep apart by steering, and a character that moves kinematically would stop a vehicle dead, so
/// characters collide with neither. Debris gets in nobody's way, and the limbs of the dead lie on the ground
/// and under the wheels, not in the way of the living; once they have rested for good, only wheels find them.
constexpr LayerMask solidPartners(int layer) {
    using namespace layer;
    switch (layer) {
        case world:
            return LayerMask::of({world, player, character, vehicle, projectile, debris, corpse});
        case player:
            return LayerMask::of({world, character, vehicle});
        case character:
            return LayerMask::of({world, player, projectile});
        case vehicle:
            return LayerMask::of({world, player, vehicle, projectile, corpse, corpseAtRest});
        case projectile:
            return LayerMask::of({world, character, vehicle});
        case debris:
            return LayerMask::of({world});
        case corpse:
            return LayerMask::of({world, vehicle});
        case corpseAtRest:
            return LayerMask::of({vehicle});
        default:
            return {};
    }
}

/// Whether a trigger on one layer notices a collider on another.
constexpr bool triggerNotices(int triggerLayer, int otherLayer) {
    const bool bothOfACrowd = triggerLayer == layer::character && otherLayer == layer::character;
    const bool isCorpse = otherLayer == layer::corpse || otherLayer == layer::corpseAtRest;
    return otherLayer != layer::debris && !isCorpse && !bothOfACrowd;
}

}  // namespace holdout
