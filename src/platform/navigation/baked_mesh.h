#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <span>
#include <string>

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

/// The widest area a mesh may cover, on each axis, and the most cells of its grid: a bake's time and memory
/// grow with the cells, and a shipped level four times as wide still fits.
constexpr float widestArea = 1000;  // m
constexpr double mostCells = 4 << 20;

/// Why a mesh cannot be baked over the area for that agent, or nothing if it can.
std::optional<std::string> areaFault(const Bounds& area, const AgentSize& agent);

/// Finds where an agent can stand on the solids within the area. Null if that is nowhere, or the area is
/// faulty.
std::unique_ptr<BakedMesh> bakeMesh(std::span<const Shape> solids, const Bounds& area,
                                    const AgentSize& agent);

}  // namespace holdout
