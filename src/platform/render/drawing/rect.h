#pragma once

#include "platform/core/maths.h"

namespace holdout {

/// A rectangle on the screen; y grows downward.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5F; }
    Rect grown(float by) const { return {min - by, max + by}; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace holdout
