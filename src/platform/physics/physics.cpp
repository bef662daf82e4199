/*
 * Answers queries from two sources, the simulated world and the bones, and passes the scene's
 * frame and step calls on to the simulation. A query settles the simulation first, then searches
 * the world, then the bones. Casts narrow down to one nearest hit, while overlaps gather the
 * colliders with a touching shape. deliverHit() stands apart: it is static and reports a hit that
 * a cast has already found.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/simulation/simulation.h"

namespace holdout {
namespace {

constexpr float longestCast = 2000;  // m

/// The colliders whose solids near `area` pass `touches(shape)`.
template <class Test>
std::vector<Ref<Collider>> collect(Simulation& simulation, const Bounds& area, const QueryFilter& filter,
                                   Test touches) {
    std::vector<Ref<Collider>> found;
    const auto consider = [&](Collider& collider, const Shape& shape) {
        // A compound can touch with several shapes, so a collider already found is not added again
        // and keeps its first place in the order.
        if (touches(shape) && std::ranges::find(found, Ref(collider)) == found.end())
            found.push_back(collider);
    };
    simulation.settle();
    simulation.world.visitWithin(area, filter.layers, [&](Occupant& occupant) {
        for (const Occupant::Piece& piece : occupant.pieces()) {
            // Checked for each piece, since the pieces of one occupant may belong to different
            // colliders.
            if (filter.accepts(*piece.collider)) consider(*piece.collider, occupant.worldShape(piece));
        }
    });
    // A ray of no length with the box's half diagonal as radius is a ball around the whole box:
    // extents of (2, 3, 6) give 7.
    simulation.bones.visitNear({area.center}, glm::length(area.extents), 0, filter, [&](Collider& bone) {
        for (const Shape& shape : bone.shapes()) consider(bone, shape);
    });
    return found;
}

}  // namespace

Physics::Physics(Scene& scene) : time_(scene.time()), simulation_(std::make_unique<Simulation>()) {}
Physics::~Physics() = default;

std::optional<RayHit> Physics::raycast(const Ray& ray, float length, const QueryFilter& filter) {
    return sphereCast(ray, 0, length, filter);
}

std::optional<RayHit> Physics::linecast(const Vec3& from, const Vec3& to, const QueryFilter& filter) {
    return raycast({from, directionOf(to - from)}, glm::distance(from, to), filter);
}

std::optional<RayHit> Physics::sphereCast(const Ray& ray, float radius, float length,
                                          const QueryFilter& filter) {
    if (ray.direction == Vec3(0)) return {};
    // An infinite length becomes a finite one here.
    length = std::min(length, longestCast);
    simulation_->settle();
    auto nearest = simulation_->world.cast(
        ray, radius, length,
        [&](const Occupant&, const Collider& collider) { return filter.accepts(collider); }, filter.layers);
    // A world hit at 12 m leaves the bones only those 12 m: one at 9 m replaces it and cuts the
    // length again for the bones after it.
    if (nearest) length = nearest->distance;
    simulation_->bones.visitNear(ray, radius, length, filter, [&](Collider& bone) {
        if (auto hit = bone.raycast(ray, length, radius)) {
            length = hit->distance;
            nearest = std::move(hit);
        }
    });
    return nearest;
}

std::vector<Ref<Collider>> Physics::overlapSphere(const Vec3& center, float radius,
                                                  const QueryFilter& filter) {
    return collect(*simulation_, {center, Vec3(radius)}, filter, [&](const Shape& shape) {
        return glm::distance(shape.closestPoint(center), center) <= radius;
    });
}

std::vector<Ref<Collider>> Physics::overlapBox(const Vec3& center, const Vec3& halfSize, const Quat& rotation,
                                               const QueryFilter& filter) {
    const Shape box{Shape::Kind::Box, center, rotation, halfSize};
    return collect(*simulation_, box.bounds(), filter,
                   [&](const Shape& shape) { return overlap(box, shape); });
}

void Physics::ignoreCollisions(Object& first, Object& second, bool ignore) {
    simulation_->world.ignoreCollisions(first, second, ignore);
}

void Physics::deliverHit(Object& projectile, const RayHit& hit) {
    Object& struck = hit.object();
    const auto partyOf = [](Object& object) {
        RigidBody* body = RigidBody::carrying(object);
        return ContactParty{object, body, body != nullptr ? body->velocity() : Vec3(0)};
    };
    // Both velocities are read before anyone is told, so what a listener does to a body cannot
    // alter them.
    const ContactParty shot = partyOf(projectile);
    const ContactParty target = partyOf(struck);
    const ContactEvent event = hit.collider->isTrigger() ? ContactEvent::Enter : ContactEvent::Begin;
    // The target first, since a projectile usually ends itself on a hit.
    announce(event, target, shot, hit.point, -hit.normal);
}

int Physics::bodyCount() const {
    return simulation_->runningBodies;
}

void Physics::beginFrame() {
    simulation_->followObjects();
}

void Physics::beforeFixedStep() {
    // Full poses while the steps run; afterFixedSteps() goes back to the blend for the frame.
    simulation_->showPoses(1);
}

void Physics::fixedStep() {
    simulation_->step();
}

void Physics::afterFixedSteps() {
    simulation_->showPoses(time_.stepBlend());
}

}  // namespace holdout
