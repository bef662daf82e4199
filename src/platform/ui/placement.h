#pragma once

#include <optional>

#include "platform/core/maths.h"
#include "platform/render/drawing/rect.h"

namespace holdout {

/// The least room that a screen offers, in interface units. A screen of another shape is wider or taller.
inline constexpr Vec2 referenceSize{1280, 720};

/// Where a widget lies in its parent. On each axis, a size with one margin sticks to that edge, a size alone
/// is centred, and without a size the widget stretches between its margins.
struct Placement {
    std::optional<float> left;
    std::optional<float> right;
    std::optional<float> top;
    std::optional<float> bottom;
    std::optional<float> width;
    std::optional<float> height;
    float x = 0;  ///< A shift to the right, on top of the rest.
    float y = 0;  ///< A shift downward.

    Rect within(const Rect& parent) const;
};

inline Rect rectAround(const Vec2& center, const Vec2& size) {
    return {center - size / 2.0F, center + size / 2.0F};
}

inline Rect shifted(const Rect& rect, const Vec2& by) {
    return {rect.min + by, rect.max + by};
}

}  // namespace holdout
