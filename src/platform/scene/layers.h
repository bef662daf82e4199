#pragma once

#include <cstdint>
#include <initializer_list>

namespace holdout {

/// The layers an object can be on. scenes/common/layers.lua has the same numbers.
namespace layer {
inline constexpr int world = 0;
inline constexpr int player = 8;
inline constexpr int character = 9;  ///< Every character but the player.
inline constexpr int vehicle = 10;
inline constexpr int projectile = 11;
inline constexpr int debris = 12;
inline constexpr int zone = 13;          ///< Trigger volumes: pick-ups, cover, entry areas.
inline constexpr int corpse = 14;        ///< The limbs of the limp dead.
inline constexpr int bone = 15;          ///< Body-part colliders: found by queries, never stepped.
inline constexpr int corpseAtRest = 16;  ///< Limbs that have come to rest for good.
inline constexpr int count = 32;
}  // namespace layer

/// A set of layers. A scene writes it as a list of layer numbers.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask all() { return {~0U}; }
    static constexpr LayerMask of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (int layer : layers) mask.bits |= 1U << layer;
        return mask;
    }

    constexpr bool contains(int layer) const { return (bits >> layer & 1U) != 0; }
    constexpr LayerMask without(int layer) const { return {bits & ~(1U << layer)}; }
};

}  // namespace holdout
