#pragma once

#include <optional>

#include "platform/core/maths.h"

namespace holdout {

/// The least room that a screen offers, in interface units. A screen of another shape is wider or taller.
inline constexpr Vec2 referenceSize{1280, 720};

/// An area of the screen in interface units, from the top left.
struct Area {
    Vec2 corner{0};
    Vec2 size{0};

    Vec2 center() const { return corner + size / 2.0F; }
    Vec2 end() const { return corner + size; }
    Area moved(const Vec2& by) const { return {corner + by, size}; }
    Area grown(float by) const { return {corner - by, size + 2 * by}; }

    bool contains(const Vec2& point) const {
        return point.x >= corner.x && point.y >= corner.y && point.x < end().x && point.y < end().y;
    }
};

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

    Area within(const Area& parent) const;
};

}  // namespace holdout
