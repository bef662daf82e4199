/*
 * Answers where an agent can go by searching a baked mesh: paths, nearest walkable points, slides
 * along the surface and clear lines. Each query first ties its start to a polygon, and a
 * `Foothold` that the caller keeps carries that polygon to the next call, so a steady walk needs
 * no new search. Without a mesh nothing is blocked; with one, paths and lines that start too far
 * from it fail.
 */
#include "platform/navigation/walkable_area.h"

#include <array>

#include "platform/navigation/baked_mesh.h"

namespace holdout {
namespace {

constexpr int maxPathPolygons = 512;
constexpr int maxPathCorners = 128;
constexpr int maxStepPolygons = 16;
constexpr float footholdSlack = 0.001F;  // m

/// Half sizes of the boxes that are searched in turn. The first nearly always holds the answer.
constexpr std::array searchBoxes{Vec3(1, 1.5F, 1), Vec3(4, 5, 4), Vec3(30, 30, 30)};

dtPolyRef polygonOf(const WalkableArea::Foothold& foothold) {
    return static_cast<dtPolyRef>(foothold.polygon);
}

}  // namespace

// Defined here, where `BakedMesh` is a complete type, as destroying the owned mesh requires.
WalkableArea::WalkableArea() = default;
WalkableArea::~WalkableArea() = default;

void WalkableArea::setMesh(std::unique_ptr<BakedMesh> mesh) {
    mesh_ = std::move(mesh);
    // The remembered polygon belongs to the previous mesh and means nothing in the new one.
    lastFound_ = {};
}

WalkableArea::Foothold WalkableArea::locate(const Vec3& point) {
    if (!mesh_) return {0, point};
    // Small boxes are cheap to search, so larger ones are tried only after a miss. A point 3 m to
    // the side of the mesh is missed by the first box and found by the second. Polygon 0 means
    // that none was found.
    for (const Vec3& box : searchBoxes) {
        dtPolyRef polygon = 0;
        Vec3 nearest = point;
        mesh_->query.findNearestPoly(&point.x, &box.x, &mesh_->filter, &polygon, &nearest.x);
        if (polygon != 0) return {polygon, nearest};
    }
    return {0, point};
}

void WalkableArea::refresh(Foothold& foothold, const Vec3& point) {
    // A caller that moves to the position `slide` returned stays within the slack and keeps its
    // polygon; one that was moved elsewhere is located afresh.
    if (foothold.polygon == 0 || glm::distance(foothold.position, point) > footholdSlack) {
        foothold = locate(point);
    }
}

bool WalkableArea::findPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) {
    const Foothold start = locate(from);
    const Foothold goal = locate(to);
    if (start.polygon == 0 || goal.polygon == 0) {
        corners.assign({from, to});
        // The corners are a straight line either way, but it counts as a path only when there is
        // no mesh at all.
        return !mesh_;
    }

    std::array<dtPolyRef, maxPathPolygons> corridor;
    int polygons = 0;
    mesh_->query.findPath(polygonOf(start), polygonOf(goal), &start.position.x, &goal.position.x,
                          &mesh_->filter, corridor.data(), &polygons, maxPathPolygons);
    std::array<Vec3, maxPathCorners> straight;
    int count = 0;
    mesh_->query.findStraightPath(&start.position.x, &goal.position.x, corridor.data(), polygons,
                                  &straight[0].x, nullptr, nullptr, &count, maxPathCorners);
    corners.assign(straight.begin(), straight.begin() + count);
    // If the goal cannot be reached, Detour leads to the polygon nearest to it. The corners are
    // still usable then, but the last polygon is not the goal's and the result is false.
    return polygons > 0 && corridor[static_cast<std::size_t>(polygons - 1)] == polygonOf(goal);
}

Vec3 WalkableArea::nearestWalkable(const Vec3& point, float inset) {
    // Remembers the last question, so asking again about an unmoved point costs no search. A point
    // that was not found is searched for again.
    if (lastFound_.polygon == 0 || point != lastAsked_) {
        lastAsked_ = point;
        lastFound_ = locate(point);
    }
    const Vec3 shift = flattened(lastFound_.position - point);
    if (inset == 0 || glm::length(shift) <= footholdSlack) return lastFound_.position;
    Foothold edge = lastFound_;
    // Goes on past the edge in the same direction. For a point 2 m west of the mesh and an inset
    // of 0.5, the result lies up to 0.5 m east of the edge. The slide works on a copy, so the
    // remembered point stays at the edge.
    return slide(edge, edge.position, edge.position + directionOf(shift) * inset);
}

Vec3 WalkableArea::slide(Foothold& foothold, const Vec3& from, const Vec3& to) {
    refresh(foothold, from);
    if (foothold.polygon == 0) return to;

    std::array<dtPolyRef, maxStepPolygons> crossed;
    int count = 0;
    Vec3 end = foothold.position;
    mesh_->query.moveAlongSurface(polygonOf(foothold), &foothold.position.x, &to.x, &mesh_->filter, &end.x,
                                  crossed.data(), &count, maxStepPolygons);
    if (count > 0) foothold.polygon = crossed[static_cast<std::size_t>(count - 1)];
    // `moveAlongSurface` does not fit the height of its result to the ground, so the end is placed
    // on the last polygon crossed.
    mesh_->query.closestPointOnPoly(polygonOf(foothold), &end.x, &foothold.position.x, nullptr);
    return foothold.position;
}

bool WalkableArea::isClear(const Vec3& from, const Vec3& to) {
    Foothold foothold;
    return isClear(foothold, from, to);
}

bool WalkableArea::isClear(Foothold& foothold, const Vec3& from, const Vec3& to) {
    refresh(foothold, from);
    if (foothold.polygon == 0) return !mesh_;
    dtRaycastHit hit{};
    mesh_->query.raycast(polygonOf(foothold), &foothold.position.x, &to.x, &mesh_->filter, 0, &hit);
    // `t` is the fraction of the line covered before a wall: 0.5 means blocked halfway, and Detour
    // reports a huge value when nothing is hit. It starts at 0, so a failed ray counts as blocked.
    return hit.t >= 1;
}

}  // namespace holdout
