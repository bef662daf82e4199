/*
 * Holds points sorted by time and runs a cubic curve between the two around the wanted moment. The
 * constructor sets up the order that the lookups rely on, and slopes are worked out from
 * neighbouring points as they are needed.
 */
#include "platform/animation/clips/track.h"

#include <algorithm>
#include <utility>

namespace holdout {

Track::Track(std::vector<Point> points, bool loops) : points_(std::move(points)) {
    std::ranges::stable_sort(points_, {}, &Point::at);
    if (!loops || points_.size() < 2) return;

    // With the cycles before and after it written out, a loop needs no further care.
    const std::vector<Point> cycle = std::exchange(points_, {});
    // Points at 0 and 0.5 become -1, -0.5, 0, 0.5, 1 and 1.5, so time 0.75 falls halfway between
    // 0.5 and the first point's copy at 1.
    for (const float offset : {-1.0F, 0.0F, 1.0F}) {
        for (const Point& point : cycle) points_.push_back({point.at + offset, point.value, point.straight});
    }
}

Vec3 Track::valueAt(float time) const {
    if (points_.empty()) return Vec3(0);
    const auto next = std::ranges::upper_bound(points_, time, {}, &Point::at);
    if (next == points_.begin()) return points_.front().value;
    if (next == points_.end()) return points_.back().value;

    const auto index = static_cast<std::size_t>(next - points_.begin()) - 1;
    const Point& from = points_[index];
    // Above zero even if points share a time, as `next` is later than `time` and `from` is not.
    const float span = next->at - from.at;
    const float t = (time - from.at) / span;
    if (from.straight) return blend(from.value, next->value, t);

    const Vec3 eased = blend(from.value, next->value, t * t * (3 - 2 * t));
    return eased + span * t * (1 - t) * (tangentAt(index) * (1 - t) - tangentAt(index + 1) * t);
}

Vec3 Track::slopeAfter(std::size_t index) const {
    const Point& from = points_[index];
    const Point& to = points_[index + 1];
    return (to.value - from.value) * fraction(1, to.at - from.at);
}

Vec3 Track::tangentAt(std::size_t index) const {
    if (index == 0 || index + 1 == points_.size()) return Vec3(0);
    const Vec3 before = slopeAfter(index - 1);
    const Vec3 after = slopeAfter(index);

    // The harmonic mean, and flat at a turning point.
    Vec3 tangent(0);
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        // Slopes of 1 and 3 give 1.5. Staying under twice the gentler slope keeps the cubic from
        // overshooting.
        if (product > 0) tangent[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return tangent;
}

}  // namespace holdout
