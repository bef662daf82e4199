#pragma once

#include <cstddef>
#include <optional>

#include "platform/render/effects/effects.h"

namespace holdout {

/// One particle of a burst at one moment. Nothing of it is kept from frame to frame: it is worked out afresh
/// from the burst's seed and age, so the same burst at the same time always looks the same.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};  ///< m/s.
    float size = 0;    ///< Metres across.
    Color color{0};    ///< Its opacity includes the fade over its life.
    float spin = 0;    ///< Degrees about the line of sight.
    /// -1..1: how much of its length a tumbling chip turns toward the eye; 1 for every other look.
    float tumble = 1;
};

/// The `index`-th particle of the burst's `spray`-th spray at game time `now`; none before the burst or once
/// the particle's life is over.
std::optional<Particle> particleAt(const Effects::Burst& burst, std::size_t spray, int index, double now);

/// Two directions at right angles to each other and to `direction`, which has length 1.
std::pair<Vec3, Vec3> perpendicularsOf(const Vec3& direction);

}  // namespace holdout
