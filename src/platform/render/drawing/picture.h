#pragma once

#include <cstdint>
#include <vector>

namespace holdout {

/// An image in memory, top row first.
struct Picture {
    /// A white that is not there: filtering toward it does not darken a letter's edge.
    static constexpr std::uint32_t clear = 0x00FFFFFF;

    int left = 0;  ///< From its origin, such as a letter's pen.
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  ///< Red in the lowest byte, opacity in the highest.
};

}  // namespace holdout
