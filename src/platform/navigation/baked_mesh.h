#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <span>

#include "platform/physics/shape.h"

namespace holdout {

/// The size of those who use a mesh, and how finely it follows the scenery. All in metres but the slope.
struct AgentSize {
    float radius = 0;
    float height = 0;
    float stepHeight = 0;
    float steepestSlope = 0;  ///< Degrees.
    float cellSize = 0;
};

/// Detour's mesh of walkable polygons, with the means to search it.
struct BakedMesh {
    dtNavMesh polygons;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

/// Finds where an agent can stand on the solids within the area. Null if that is nowhere.
std::unique_ptr<BakedMesh> bakeMesh(std::span<const Shape> solids, const Bounds& area,
                                    const AgentSize& agent);

}  // namespace holdout
