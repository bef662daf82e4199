/*
 * Turns solid shapes into a Detour mesh of the places where an agent of a given size can stand.
 * `bakeMesh` turns away a faulty area, then takes one `Bakery` through its stages: solids become
 * columns of voxels, the walkable tops become outlines and polygons, and these are packed into a
 * searchable `BakedMesh`. Each stage reads the buffers that the one before it filled, so their
 * order is fixed and the first failure ends the bake with null.
 */
#include "platform/navigation/baked_mesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace holdout {
namespace {

constexpr float cellHeight = 0.05F;   // m
constexpr float outlineError = 1.2F;  // cells
constexpr float longestEdge = 12;     // m; long thin polygons make for roundabout paths
constexpr float smallestIsland = 6;   // m²; tops of crates and the like are left out
constexpr float heightSampling = 8;   // cells
constexpr float heightError = 0.06F;  // m
constexpr int maxSearchNodes = 4096;
// Detour's default filter passes over polygons that have no flag set, so every polygon needs a
// flag that is not zero.
constexpr unsigned short walkableFlag = 1;

template <class T, void (*release)(T*)>
struct Releaser {
    void operator()(T* pointer) const { release(pointer); }
};

template <class T, void (*release)(T*)>
using Owned = std::unique_ptr<T, Releaser<T, release>>;

/// The stages from solids to polygons. Each returns false if Recast fails.
class Bakery {
public:
    // Headroom is rounded up and climb down, so that rounding never lets an agent through where it
    // would not fit. A height of 1.82 m is 36.4 cells and becomes 37; a step of 0.33 m is 6.6
    // cells and becomes 6.
    Bakery(const Bounds& area, const AgentSize& agent)
        : agent_(agent),
          low_(area.center - area.extents),
          high_(area.center + area.extents),
          headroom_(static_cast<int>(std::ceil(agent.height / cellHeight))),
          climb_(static_cast<int>(agent.stepHeight / cellHeight)) {
        // Levels are counted from here. A bottom of -0.3 m drops to -1 m, so a floor at height 0
        // lies exactly 20 levels up instead of between two.
        low_.y = std::floor(low_.y);
    }

    bool voxelise(std::span<const Shape> solids) {
        int width = 0;
        int depth = 0;
        rcCalcGridSize(&low_.x, &high_.x, agent_.cellSize, &width, &depth);
        if (!rcCreateHeightfield(&context_, *voxels_, width, depth, &low_.x, &high_.x, agent_.cellSize,
                                 cellHeight)) {
            return false;
        }
        for (const Shape& solid : solids) addSolid(solid);
        // Makes a low obstacle walkable if it can be stepped onto from walkable ground beneath. It
        // comes before the headroom filter, whose blocked spans it could otherwise open again.
        rcFilterLowHangingWalkableObstacles(&context_, climb_, *voxels_);
        rcFilterWalkableLowHeightSpans(&context_, headroom_, *voxels_);
        return rcBuildCompactHeightfield(&context_, headroom_, climb_, *voxels_, *floors_);
    }

    bool outline() {
        const float cell = agent_.cellSize;
        // Converts square metres to cells: with cells of 0.3 m, 6 / 0.09 gives 66. Smaller islands
        // are dropped, and regions under four times that count are merged into neighbours where
        // possible.
        const auto fewestCells = static_cast<int>(smallestIsland / (cell * cell));
        // Erosion takes the agent's radius off every edge, so later searches can treat the agent
        // as a point. A radius of 0.45 m with cells of 0.3 m is 1.5 cells, rounded up to 2.
        return rcErodeWalkableArea(&context_, static_cast<int>(std::ceil(agent_.radius / cell)), *floors_) &&
               rcBuildDistanceField(&context_, *floors_) &&
               rcBuildRegions(&context_, *floors_, 0, fewestCells, fewestCells * 4) &&
               rcBuildContours(&context_, *floors_, outlineError, static_cast<int>(longestEdge / cell),
                               *contours_) &&
               rcBuildPolyMesh(&context_, *contours_, DT_VERTS_PER_POLYGON, *polygons_) &&
               rcBuildPolyMeshDetail(&context_, *polygons_, *floors_, heightSampling * cell, heightError,
                                     *heights_);
    }

    std::unique_ptr<BakedMesh> pack() {
        std::fill_n(polygons_->flags, polygons_->npolys, walkableFlag);
        dtNavMeshCreateParams parameters = packingParameters();
        unsigned char* data = nullptr;
        int size = 0;
        // Detour also refuses a mesh without polygons, which is how an area with nowhere to stand
        // ends as null.
        if (!dtCreateNavMeshData(&parameters, &data, &size)) return nullptr;
        auto mesh = std::make_unique<BakedMesh>();
        // With this flag the mesh takes over `data` and frees it later. If `init` fails the buffer
        // still belongs to this method, which has to free it.
        if (dtStatusFailed(mesh->polygons.init(data, size, DT_TILE_FREE_DATA))) {
            dtFree(data);
            return nullptr;
        }
        // The query keeps a pointer to `polygons`, so a `BakedMesh` must stay at its address; hand
        // over the `unique_ptr` and not the object.
        if (dtStatusFailed(mesh->query.init(&mesh->polygons, maxSearchNodes))) return nullptr;
        return mesh;
    }

private:
    /// Fills the solid's columns from bottom to top. Drawing only its surface, as Recast does with triangles,
    /// would leave the floor inside a building walkable.
    void addSolid(const Shape& solid) {
        const Bounds bounds = solid.bounds();
        // These are the first and last columns that the solid's bounds touch. The loops clip them
        // to the grid, so a solid partly outside the area adds only the part within.
        const Vec3 first = glm::floor((bounds.center - bounds.extents - low_) / agent_.cellSize);
        const Vec3 last = glm::floor((bounds.center + bounds.extents - low_) / agent_.cellSize);
        const Shape widened = widenedToCells(solid);
        for (int z = std::max(static_cast<int>(first.z), 0); z <= last.z && z < voxels_->height; ++z) {
            for (int x = std::max(static_cast<int>(first.x), 0); x <= last.x && x < voxels_->width; ++x) {
                addColumn(widened, bounds, x, z);
            }
        }
    }

    /// Columns are sampled at their centres, between which a post or a fence could slip.
    Shape widenedToCells(Shape solid) const {
        // World up as seen from the solid's own axes. An axis that points straight up gets 1 and
        // is not widened, so a low kerb does not grow taller.
        const Vec3 up = glm::abs(glm::conjugate(solid.rotation) * worldUp);
        // As a half size this makes a solid at least 1.5 cells wide. With cells of 0.3 m, a post
        // from 0.32 to 0.40 m misses the centre at 0.45 m, but widened it reaches from 0.135 to
        // 0.585 m and covers it.
        const float narrowest = agent_.cellSize * 0.75F;
        solid.halfSize = glm::max(solid.halfSize, (1.0F - up) * narrowest);
        return solid;
    }

    void addColumn(const Shape& solid, const Bounds& bounds, int x, int z) {
        Vec3 middle = low_ + (Vec3(x, 0, z) + 0.5F) * agent_.cellSize;
        middle.y = bounds.center.y;
        // Both rays start 1 m outside the bounds, one above and one below, and find the top and
        // the underside of the solid in this column.
        const float reach = bounds.extents.y + 1;
        const auto top = solid.cast({middle + worldUp * reach, -worldUp}, 0, 2 * reach);
        if (!top) return;
        const auto bottom = solid.cast({middle - worldUp * reach, worldUp}, 0, 2 * reach);
        const unsigned short ceiling = levelOf(top->point.y);
        // A top at or below the grid's bottom adds nothing. Leaving here also keeps `ceiling - 1`
        // below from going negative.
        if (ceiling == 0) return;
        // A span needs at least one level. A thin plate whose faces both round to level 20 fills
        // 19 to 20, and so does a column whose underside was not hit.
        const unsigned short floor =
            std::min<unsigned short>(levelOf(bottom.value_or(*top).point.y), ceiling - 1);
        // The upward part of the normal is the cosine of the slope. At a limit of 42 degrees it
        // must be at least about 0.743, so 0.8, some 37 degrees, passes. Steeper tops still become
        // spans, as obstacles.
        const bool walkable = top->normal.y >= std::cos(glm::radians(agent_.steepestSlope));
        rcAddSpan(&context_, *voxels_, x, z, floor, ceiling, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, 1);
    }

    unsigned short levelOf(float height) const {
        // Clamped before the cast, since converting a negative or too large float to an unsigned
        // type is undefined.
        const float level = std::round((height - low_.y) / cellHeight);
        return static_cast<unsigned short>(std::clamp<float>(level, 0, RC_SPAN_MAX_HEIGHT));
    }

    // Holds pointers into `polygons_` and `heights_` and copies none of their arrays, so both must
    // live until Detour has built its data.
    dtNavMeshCreateParams packingParameters() const {
        dtNavMeshCreateParams parameters{};
        parameters.verts = polygons_->verts;
        parameters.vertCount = polygons_->nverts;
        parameters.polys = polygons_->polys;
        parameters.polyAreas = polygons_->areas;
        parameters.polyFlags = polygons_->flags;
        parameters.polyCount = polygons_->npolys;
        parameters.nvp = polygons_->nvp;
        parameters.detailMeshes = heights_->meshes;
        parameters.detailVerts = heights_->verts;
        parameters.detailVertsCount = heights_->nverts;
        parameters.detailTris = heights_->tris;
        parameters.detailTriCount = heights_->ntris;
        parameters.walkableHeight = agent_.height;
        parameters.walkableRadius = agent_.radius;
        parameters.walkableClimb = agent_.stepHeight;
        rcVcopy(parameters.bmin, polygons_->bmin);
        rcVcopy(parameters.bmax, polygons_->bmax);
        parameters.cs = agent_.cellSize;
        parameters.ch = cellHeight;
        parameters.buildBvTree = true;
        return parameters;
    }

    AgentSize agent_;
    Vec3 low_;
    Vec3 high_;
    int headroom_;  ///< In cells, as is `climb_`.
    int climb_;
    rcContext context_{false};
    Owned<rcHeightfield, rcFreeHeightField> voxels_{rcAllocHeightfield()};
    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> floors_{rcAllocCompactHeightfield()};
    Owned<rcContourSet, rcFreeContourSet> contours_{rcAllocContourSet()};
    Owned<rcPolyMesh, rcFreePolyMesh> polygons_{rcAllocPolyMesh()};
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> heights_{rcAllocPolyMeshDetail()};
};

}  // namespace

std::optional<std::string> areaFault(const Bounds& area, const AgentSize& agent) {
    const Vec3 size = area.extents * 2.0F;
    const auto isFinite = [](const Vec3& corner) {
        return std::isfinite(corner.x) && std::isfinite(corner.y) && std::isfinite(corner.z);
    };
    const bool isBounded = isFinite(area.center - area.extents) && isFinite(area.center + area.extents);
    // The check for finite corners is needed beside the size check, because a comparison with NaN
    // is false and would let such an area pass.
    if (!isBounded || std::max({size.x, size.y, size.z}) > widestArea) {
        return fmt::format("the area is {:g} x {:g} x {:g} m, and none may be wider than {:g} m", size.x,
                           size.y, size.z, widestArea);
    }
    if (std::min({size.x, size.y, size.z}) < 0) return "a size cannot be less than 0";
    // An area of 1000 x 1000 m makes 1250 x 1250 = 1,562,500 cells of 0.8 m, which is allowed, but
    // 3334 x 3334 = 11,115,556 cells of 0.3 m, which is over the limit of 4,194,304.
    const double cells =
        std::ceil(double{size.x} / agent.cellSize) * std::ceil(double{size.z} / agent.cellSize);
    if (cells > mostCells) {
        return fmt::format(
            "the area of {:g} x {:g} m makes {:g} cells of {:g} m, more than the {:g} a mesh may have",
            size.x, size.z, cells, agent.cellSize, mostCells);
    }
    return std::nullopt;
}

std::unique_ptr<BakedMesh> bakeMesh(std::span<const Shape> solids, const Bounds& area,
                                    const AgentSize& agent) {
    if (areaFault(area, agent)) return nullptr;
    Bakery bakery(area, agent);
    return bakery.voxelise(solids) && bakery.outline() ? bakery.pack() : nullptr;
}

}  // namespace holdout
