#pragma once

#include "platform/scene/layers.h"

namespace holdout {

/// The layers whose solids a solid on `layer` collides with.
///
/// Crowds keep apart by steering, and a character that moves kinematically would stop a vehicle dead, so
/// characters collide with neither. Debris gets in nobody's way.
constexpr LayerMask solidPartners(int layer) {
    using namespace layer;
    switch (layer) {
        case world:
            return LayerMask::of({world, player, character, vehicle, projectile, debris});
        case player:
            return LayerMask::of({world, character, vehicle});
        case character:
            return LayerMask::of({world, player, projectile});
        case vehicle:
            return LayerMask::of({world, player, vehicle, projectile});
        case projectile:
            return LayerMask::of({world, character, vehicle});
        case debris:
            return LayerMask::of({world});
        default:
            return {};
    }
}

/// Whether a trigger on one layer notices a collider on another.
constexpr bool triggerNotices(int triggerLayer, int otherLayer) {
    const bool bothOfACrowd = triggerLayer == layer::character && otherLayer == layer::character;
    return otherLayer != layer::debris && !bothOfACrowd;
}

}  // namespace holdout
