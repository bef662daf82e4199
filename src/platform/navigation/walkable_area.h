#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/maths.h"

namespace holdout {

struct BakedMesh;

/// Where agents of one size can go. Without a mesh it is endless open ground.
class WalkableArea {
public:
    /// Where a mover was last found. Kept from one call to the next, it saves the search.
    struct Foothold {
        std::uint64_t polygon = 0;
        Vec3 position{0};
    };

    WalkableArea();
    ~WalkableArea();

    void setMesh(std::unique_ptr<BakedMesh> mesh);

    /// Fills `corners` with the way from start to end, both included. If the goal cannot be reached, the way
    /// ends as near as it gets and the result is false.
    bool findPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners);

    /// A point that had to be moved onto the area is put `inset` metres further in. With nothing near, it is
    /// the point itself. Asking for the same point again is free, so a whole crowd may ask every frame.
    Vec3 nearestWalkable(const Vec3& point, float inset = 0);

    /// Where a step from `from` toward `to` ends: on the ground, having slid along whatever is in the way.
    Vec3 slide(Foothold& foothold, const Vec3& from, const Vec3& to);

    /// Whether the straight way is free.
    bool isClear(const Vec3& from, const Vec3& to);
    bool isClear(Foothold& foothold, const Vec3& from, const Vec3& to);

private:
    Foothold locate(const Vec3& point);
    void refresh(Foothold& foothold, const Vec3& point);

    std::unique_ptr<BakedMesh> mesh_;
    Vec3 lastAsked_{0};
    Foothold lastFound_;
};

}  // namespace holdout
