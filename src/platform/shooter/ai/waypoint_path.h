#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace holdout {

/// A round that a brain patrols: points given from its object's position.
class WaypointPath : public Component {
public:
    std::vector<Vec3> points;

    bool isEmpty() const { return points.empty(); }
    std::size_t size() const { return points.size(); }
    /// Where point `index` is in the world.
    Vec3 at(std::size_t index) const { return object().position() + points.at(index); }
    /// The middle of the points; the object's position without any.
    Vec3 center() const;

    static void describe(Description<WaypointPath>& description);
};

}  // namespace holdout
