/*
 * Works out the middle of a patrol round in world space.
 */
#include "platform/shooter/ai/waypoint_path.h"

#include "platform/scene/description.h"

namespace holdout {

Vec3 WaypointPath::center() const {
    Vec3 sum{0};
    for (const Vec3& point : points) sum += point;
    // The points are offsets, so the position is added once, after averaging.
    return object().position() + (points.empty() ? Vec3{0} : sum / static_cast<float>(points.size()));
}

void WaypointPath::describe(Description<WaypointPath>& description) {
    description.field("points", &WaypointPath::points);
}

}  // namespace holdout
