#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/maths.h"

namespace holdout {

template <class T>
class Description;

enum class ParticleLook {
    Puff,   ///< A soft disc: smoke, dust, fire.
    Chip,   ///< A hard tumbling shard: blood, splinters.
    Spark,  ///< A streak along its flight.
    Star,   ///< A spiked flash.
    Ring,   ///< A flat ring about the effect's direction: a shock wave.
};

constexpr auto namesOf(ParticleLook /*look*/) {
    return std::to_array<std::string_view>({"Puff", "Chip", "Spark", "Star", "Ring"});
}

/// Particles of one kind, thrown out together. A pair of numbers is a range that each particle draws from.
struct Spray {
    ParticleLook look = ParticleLook::Puff;
    int count = 8;
    Vec2 life{0.3F, 0.6F};  ///< Seconds of game time.
    Vec2 speed{1, 3};       ///< m/s.
    float spread = 30;      ///< Degrees from the effect's direction; 180 is every way.
    float radius = 0;       ///< Metres from the effect's position at which a particle may start.
    float gravity = 0;      ///< m/s² downward; negative rises.
    float drag = 0;         ///< The rate per second at which the starting speed is lost.
    float size = 0.1F;      ///< Metres across at birth.
    std::optional<float> endSize;
    Color color{1};
    std::optional<Color> endColor;  ///< Particles fade out whatever their colours.
    bool glows = false;             ///< Adds light in place of covering what lies behind.

    static void describe(Description<Spray>& description);
};

/// A scene writes an effect as a list of sprays; scenes/common/effects.lua has the usual ones.
using ParticleEffect = std::vector<Spray>;

}  // namespace holdout
