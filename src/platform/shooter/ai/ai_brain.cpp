/*
 * Steers a character along paths of corners toward a destination. A repeating timer and `goTo`
 * both refresh the path, and `steer` turns the current corner into one movement order. Patrolling
 * sits on top: `followWaypoint` picks a point and hands it to `goTo`. Distances are taken between
 * flattened positions, so a difference in height does not keep a point from being reached.
 */
#include "platform/shooter/ai/ai_brain.h"

#include "platform/navigation/navigation.h"
#include "platform/scene/description.h"
#include "platform/shooter/ai/waypoint_path.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/character/movement.h"

namespace holdout {
namespace {

/// An intermediate corner counts as passed this near, so that the character turns without overshooting.
constexpr float cornerReach = 0.35F;  // m
/// The soonest a moved destination gets a new path outside the regular refresh.
constexpr double quickestRefresh = 0.25;  // s

}  // namespace

void AiBrain::onCreate() {
    character_ = object().find<Character>();
    character_->isAiDriven = true;
    // Zero stands for unset, so a destination set exactly to the world's origin is replaced as
    // well.
    if (destination == Vec3{0}) destination = object().position();
    // The floor keeps the period above zero: a rate of 0 gives a search every 0.05 s.
    const float period = std::max(RecalculatePathRefreshRate, 0.05F);
    // A random phase spreads a crowd's searches over the frames.
    callEvery("recalculatePath", random().real(0, period), period, [this] { recalculatePath(); });
}

Character& AiBrain::character() const {
    return *character_;
}

bool AiBrain::hasWaypointPath() const {
    return waypointPath && !waypointPath->isEmpty();
}

Vec3 AiBrain::nearestWalkable(const Vec3& point, float inset) {
    return system<Navigation>().characters.nearestWalkable(point, inset);
}

void AiBrain::recalculatePath() {
    if (character_->isDead()) return;
    system<Navigation>().characters.findPath(object().position(), destination, corners_);
    // Corner 0 is where the character stood at the search, so the walk begins at corner 1 if there
    // is one.
    corner_ = corners_.size() > 1 ? 1 : 0;
    pathGoal_ = destination;
    pathFoundAt_ = time().now();
}

void AiBrain::goTo(const Vec3& position, bool run) {
    destination = position;
    // Measured from the goal of the last search, not from the last call, so small shifts add up.
    // With a distance of 1, a goal 0.6 m off keeps its path; one 1.2 m off gets a new one once
    // 0.25 s have passed. Without corners, each call searches at once.
    const bool moved = glm::distance(flattened(position), flattened(pathGoal_)) > DistanceToFinishOnePoint;
    if (corners_.empty() || (moved && time().now() - pathFoundAt_ >= quickestRefresh)) recalculatePath();
    steer(run);
}

void AiBrain::steer(bool run) {
    Movement& movement = character_->movement();
    const Vec3 here = object().position();
    if (corners_.empty()) {
        movement.stop();
        return;
    }
    const std::size_t last = corners_.size() - 1;
    // May pass several corners in one frame, but never the last, which has its own reach below.
    while (corner_ < last && glm::distance(flattened(corners_[corner_]), flattened(here)) < cornerReach)
        ++corner_;
    // On the last stretch the destination itself is the aim, wherever it has gone since the path was found.
    Vec3 next = corners_[corner_];
    // Without a clear line the last corner stays the aim, so the character stops at the path's end
    // even if the destination lies beyond it.
    if (corner_ == last && system<Navigation>().characters.isClear(here, destination)) next = destination;
    const Vec3 way = flattened(next - here);
    if (corner_ == last && glm::length(way) <= DistanceToFinishOnePoint) {
        movement.stop();
        return;
    }
    movement.move(directionOf(way), run);
}

void AiBrain::followWaypoint(bool run) {
    if (!hasWaypointPath()) return;
    // The list of points may have become shorter since the last call. The check above keeps
    // `size() - 1` from wrapping round at zero.
    waypoint_ = std::min(waypoint_, waypointPath->size() - 1);
    if (glm::distance(flattened(waypointPath->at(waypoint_)), flattened(object().position())) <=
        DistanceToFinishOnePoint) {
        nextWaypoint();
    }
    // Reads the index again, so a point reached in this frame already gives way to the next.
    goTo(waypointPath->at(waypoint_), run);
}

void AiBrain::nextWaypoint() {
    const auto count = static_cast<int>(waypointPath->size());
    // With a single point, turning round would lead to index -1.
    if (count < 2) return;
    // Signed, so that a step below the first point shows as -1.
    int next = static_cast<int>(waypoint_) + waypointStep_;
    if (next < 0 || next >= count) {
        switch (pathEnd) {
            case PathEnd::Stop:
                return;
            case PathEnd::Reverse:
                // At point 3 of 0 to 3 the step becomes -1 and the next point is 2, so the end is
                // not visited twice.
                waypointStep_ = -waypointStep_;
                next = static_cast<int>(waypoint_) + waypointStep_;
                break;
            case PathEnd::Restart:
                // The step is negative only if `Reverse` turned it earlier; the round then starts
                // again from the far end.
                next = waypointStep_ > 0 ? 0 : count - 1;
                break;
        }
    }
    waypoint_ = static_cast<std::size_t>(next);
}

void AiBrain::describe(Description<AiBrain>& description) {
    description.field("destination", &AiBrain::destination)
        .field("waypointPath", &AiBrain::waypointPath)
        .field("RecalculatePathRefreshRate", &AiBrain::RecalculatePathRefreshRate)
        .field("DistanceToFinishOnePoint", &AiBrain::DistanceToFinishOnePoint)
        .field("pathEnd", &AiBrain::pathEnd)
        .readOnly("currentWaypoint",
                  [](AiBrain& brain) { return static_cast<int>(brain.currentWaypoint()); });
}

}  // namespace holdout
