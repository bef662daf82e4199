#pragma once

#include <string_view>
#include <vector>

#include "platform/navigation/walkable_area.h"
#include "platform/scene/component.h"

namespace holdout {

class Character;
class WaypointPath;

/// What a brain does at the last point of its waypoint path.
enum class PathEnd { Stop, Reverse, Restart };

constexpr auto namesOf(PathEnd) {
    return std::to_array<std::string_view>({"Stop", "Reverse", "Restart"});
}

/// The base of a brain that steers the character on its object in place of a player: it finds paths over the
/// walkable ground round obstacles, keeps them fresh as the destination moves, and patrols a waypoint path.
class AiBrain : public Component {
public:
    /// Where the path leads; a subclass sets it through `goTo`. Left at zero, it is where the character
    /// starts.
    Vec3 destination{0};
    /// Unset, or set to one without points, the brain has no round to patrol.
    Ref<WaypointPath> waypointPath;
    float RecalculatePathRefreshRate = 1;  ///< Game time between fresh paths to the destination.
    float DistanceToFinishOnePoint = 1;    ///< m from a point at which it counts as reached.
    PathEnd pathEnd = PathEnd::Stop;

    Character& character() const;
    bool hasWaypointPath() const;
    /// The corners of the way to the destination, from where the character was when it was found.
    const std::vector<Vec3>& path() const { return corners_; }
    std::size_t currentWaypoint() const { return waypoint_; }

    static void describe(Description<AiBrain>& description);

protected:
    AiBrain() = default;

    /// A subclass that overrides it calls this one first.
    void onCreate() override;

    /// Sets the destination and moves the character one frame along the way there.
    void goTo(const Vec3& position, bool run);
    /// Moves toward the current waypoint, and on to the next once it is reached.
    void followWaypoint(bool run);
    void recalculatePath();
    Vec3 nearestWalkable(const Vec3& point, float inset);

private:
    void steer(bool run);
    void nextWaypoint();

    Ref<Character> character_;
    std::vector<Vec3> corners_;
    std::size_t corner_ = 0;
    Vec3 pathGoal_{0};
    double pathFoundAt_ = -1;
    std::size_t waypoint_ = 0;
    int waypointStep_ = 1;
};

}  // namespace holdout
