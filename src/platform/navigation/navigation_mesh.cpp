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
        if (collider->isTrigger() || collider->body() != nullptr) continue;
        for (const Shape& shape : collider->shapes()) solids.push_back(shape);
    }
    return solids;
}

Bounds boundsOf(std::span<const Shape> solids) {
    Bounds all = solids.empty() ? Bounds{} : solids.front().bounds();
    for (const Shape& solid : solids) all = enclosing(all, solid.bounds());
    return all;
}

}  // namespace

void NavigationMesh::describe(Description<NavigationMesh>& description) {
    description.field("agent", &NavigationMesh::agent)
        .field("center", &NavigationMesh::center)
        .field("size", &NavigationMesh::size);
}

void NavigationMesh::onCreate() {
    const bool forVehicles = agent == Agent::Vehicle;
    const std::vector<Shape> solids = sceneryOf(scene());
    const Bounds area = size ? Bounds{center, *size / 2.0F} : boundsOf(solids);
    auto mesh = bakeMesh(solids, area, forVehicles ? vehicleSize : characterSize);
    if (!mesh)
        log().error("{}: nothing is walkable; the scene needs a floor with a collider", object().path());

    auto& navigation = system<Navigation>();
    (forVehicles ? navigation.vehicles : navigation.characters).setMesh(std::move(mesh));
}

}  // namespace holdout
