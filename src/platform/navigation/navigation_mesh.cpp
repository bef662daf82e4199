/*
 * Gathers the fixed scenery of a scene and bakes from it the mesh for one kind of agent.
 * `checkLoaded` reports a faulty area as a data error, and `onCreate` bakes the mesh and gives it
 * to the scene's `Navigation`. Both take the area from `areaOf`, so the box that is checked is
 * worked out in the same way as the one that is baked.
 */
#include "platform/navigation/navigation_mesh.h"

#include "platform/navigation/baked_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/scene/description.h"

namespace holdout {
namespace {

constexpr AgentSize characterSize{
    .radius = 0.45F, .height = 1.8F, .stepHeight = 0.35F, .steepestSlope = 42, .cellSize = 0.3F};
/// Wider than a car, which needs room to swing round a corner.
constexpr AgentSize vehicleSize{
    .radius = 2.4F, .height = 2.2F, .stepHeight = 0.2F, .steepestSlope = 20, .cellSize = 0.8F};

std::vector<Shape> sceneryOf(const Scene& scene) {
    std::vector<Shape> solids;
    for (const Ref<Collider>& collider : scene.root().getAllBelow<Collider>()) {
        const Object& object = collider->object();
        if (object.layer() != layer::world || !object.isShown() || !collider->isEnabled()) continue;
        // Triggers block nobody, and a collider with a body may move after the mesh is baked.
        if (collider->isTrigger() || collider->body() != nullptr) continue;
        for (const Shape& shape : collider->shapes()) solids.push_back(shape);
    }
    return solids;
}

Bounds boundsOf(std::span<const Shape> solids) {
    // Starts from the first solid, so that a default box does not stretch the bounds of scenery
    // that lies elsewhere.
    Bounds all = solids.empty() ? Bounds{} : solids.front().bounds();
    for (const Shape& solid : solids) all = enclosing(all, solid.bounds());
    return all;
}

/// The box given, or else the one around the scenery.
Bounds areaOf(const NavigationMesh& mesh, std::span<const Shape> solids) {
    // `size` is the full size while `Bounds` takes half: 20 x 4 x 20 m gives extents of 10, 2 and
    // 10.
    return mesh.size ? Bounds{mesh.center, *mesh.size / 2.0F} : boundsOf(solids);
}

const AgentSize& sizeOf(NavigationMesh::Agent agent) {
    return agent == NavigationMesh::Agent::Vehicle ? vehicleSize : characterSize;
}

}  // namespace

void NavigationMesh::describe(Description<NavigationMesh>& description) {
    description.field("agent", &NavigationMesh::agent)
        .field("center", &NavigationMesh::center)
        .field("size", &NavigationMesh::size);
}

void NavigationMesh::checkLoaded() const {
    // A given size makes the scenery irrelevant to the check, so the walk over all colliders is
    // skipped.
    const std::vector<Shape> solids = size ? std::vector<Shape>() : sceneryOf(scene());
    if (const std::optional<std::string> fault = areaFault(areaOf(*this, solids), sizeOf(agent))) {
        const std::string without = size ? "" : "without one the mesh covers all the scenery, and ";
        throw DataError("field 'size'", DataError(without + *fault));
    }
}

void NavigationMesh::onCreate() {
    const std::vector<Shape> solids = sceneryOf(scene());
    auto mesh = bakeMesh(solids, areaOf(*this, solids), sizeOf(agent));
    if (!mesh)
        log().error("{}: nothing is walkable; the scene needs a floor with a collider", object().path());

    // A null mesh is handed over too. The area then has no mesh and treats every path and line as
    // open.
    auto& navigation = system<Navigation>();
    (agent == Agent::Vehicle ? navigation.vehicles : navigation.characters).setMesh(std::move(mesh));
}

}  // namespace holdout
