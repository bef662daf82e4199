/*
 * Answers questions about one collider's form by going through its shapes, each placed afresh at
 * the object's current pose, so the answers do not wait for the simulation. Taking part in the
 * simulation is separate: the state made on the first enable asks for a place, and withdraws on
 * disable. A change of form or of the trigger flag withdraws and asks again.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/simulation/collider_state.h"
#include "platform/scene/description.h"

namespace holdout {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::describe(Description<Collider>& description) {
    description.field("trigger", &Collider::trigger_);
}

void Collider::setTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    reshape();
}

RigidBody* Collider::body() const {
    return RigidBody::carrying(object());
}

std::vector<Shape> Collider::shapes() const {
    std::vector<Shape> all;
    for (std::size_t i = 0; i < shapeCount(); ++i) all.push_back(worldShape(i));
    return all;
}

Bounds Collider::bounds() const {
    if (shapeCount() == 0) return {object().position()};
    Bounds all = worldShape(0).bounds();
    for (std::size_t i = 1; i < shapeCount(); ++i) all = enclosing(all, worldShape(i).bounds());
    return all;
}

Vec3 Collider::closestPoint(const Vec3& point) const {
    Vec3 best = object().position();
    for (std::size_t i = 0; i < shapeCount(); ++i) {
        const Vec3 closest = worldShape(i).closestPoint(point);
        // The first shape displaces the object's position however near that is; the position is
        // the answer only without shapes.
        if (i == 0 || glm::distance(closest, point) < glm::distance(best, point)) best = closest;
    }
    return best;
}

std::optional<RayHit> Collider::raycast(const Ray& ray, float length, float radius) {
    std::optional<RayHit> nearest;
    for (std::size_t i = 0; i < shapeCount(); ++i) {
        if (const auto touch = worldShape(i).cast(ray, radius, length)) {
            nearest = RayHit{this, touch->point, touch->normal, touch->distance};
            // The next shape is cast only this far, so whatever it meets may replace the hit
            // without a comparison.
            length = touch->distance;
        }
    }
    return nearest;
}

void Collider::reshape() {
    if (!state_ || !isRunning()) return;
    state_->withdraw();
    state_->requestPlace();
}

void Collider::onEnable() {
    if (!state_) state_ = std::make_unique<ColliderState>(*this, system<Physics>().simulation());
    state_->requestPlace();
}

void Collider::onDisable() {
    if (state_) state_->withdraw();
}

}  // namespace holdout
