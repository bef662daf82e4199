#pragma once

#include <cmath>
#include <cstdint>

#include "platform/core/maths.h"

namespace holdout {

/// A colour as a vertex holds it: a byte for each channel, red in the lowest.
inline std::uint32_t packed(const Color& color) {
    const auto byte = [](float channel) {
        return channel > 0 ? static_cast<std::uint32_t>(std::lround(clamp01(channel) * 255)) : 0;
    };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

inline Color unpacked(std::uint32_t color) {
    return Color{color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF, color >> 24} / 255.0F;
}

inline Color withOpacity(const Color& color, float factor) {
    return {color.r, color.g, color.b, color.a * factor};
}

}  // namespace holdout
