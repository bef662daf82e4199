/*
 * Maps one 64-bit draw to each number asked for; the state moves on with every draw, so the order
 * of calls decides the results.
 */
#include "platform/core/random.h"

namespace holdout {

int Random::integer(int first, int end) {
    // Widened first, since the distance between two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - first);
    return static_cast<int>(first + static_cast<std::int64_t>(next() % count));
}

float Random::real(float low, float high) {
    constexpr std::uint64_t steps = (1U << 24) - 1;  // As many as a float tells apart.
    return low + (high - low) * (static_cast<float>(next() & steps) / steps);
}

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

}  // namespace holdout
