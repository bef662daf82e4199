#pragma once

#include <vector>

#include "platform/core/maths.h"

namespace holdout {

/// Three numbers over normalised time: a smooth curve through its points that never overshoots one.
class Track {
public:
    struct Point {
        float at;
        Vec3 value;
        bool straight;  ///< The way on to the next point is a straight line.
    };

    Track() = default;
    /// The points may come in any order. A looping track runs on from its last point to its first.
    Track(std::vector<Point> points, bool loops);

    bool isEmpty() const { return points_.empty(); }
    /// Zero for an empty track.
    Vec3 valueAt(float time) const;

private:
    Vec3 slopeAfter(std::size_t index) const;
    Vec3 tangentAt(std::size_t index) const;

    std::vector<Point> points_;
};

}  // namespace holdout
