/*
 * Keeps a body's settings and, while it is running and not kinematic, a DynamicBody that Bullet
 * moves. Without one, pushes do nothing and velocity() falls back on the stored field. Changed
 * settings are stored here and ask for a rebuild, while velocities and pushes go to Bullet at once
 * through awake(). Enabling, disabling and switching kinematic lead to enterOrLeaveSimulation(),
 * which throws the DynamicBody away and makes a new one if it is still wanted.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/simulation/dynamic_body.h"
#include "platform/physics/simulation/simulation.h"
#include "platform/scene/description.h"

namespace holdout {

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::describe(Description<RigidBody>& description) {
    description.field("mass", &RigidBody::mass_)
        .field("friction", &RigidBody::friction_)
        .field("bounciness", &RigidBody::bounciness_)
        .field("drag", &RigidBody::drag_)
        .field("angularDrag", &RigidBody::angularDrag_)
        .field("kinematic", &RigidBody::kinematic_)
        .field("useGravity", &RigidBody::useGravity_)
        .field("rotationLocked", &RigidBody::rotationLocked_)
        .field("collisionDetection", &RigidBody::collisionDetection_)
        .field("centerOfMass", &RigidBody::centerOfMass_)
        .readOnly("velocity", &RigidBody::velocity)
        .readOnly("angularVelocity", &RigidBody::angularVelocity)
        .readOnly("isSleeping", &RigidBody::isSleeping);
}

RigidBody* RigidBody::carrying(const Object& object) {
    // The search starts at the object itself and passes over a disabled body, so its colliders go
    // to the next enabled one above.
    for (const Object* each = &object; each != nullptr; each = each->parent()) {
        auto* body = each->find<RigidBody>();
        if (body != nullptr && body->isEnabled()) return body;
    }
    return nullptr;
}

Vec3 RigidBody::velocity() const {
    return simulated_ ? fromBullet(simulated_->bullet().getLinearVelocity()) : velocity_;
}

void RigidBody::setVelocity(const Vec3& velocity) {
    // Setting the speed it already has returns before awake(), so a sleeping body is left alone.
    if (velocity == this->velocity()) return;
    velocity_ = velocity;
    if (simulated_) simulated_->awake().setLinearVelocity(toBullet(velocity));
}

Vec3 RigidBody::angularVelocity() const {
    return simulated_ ? glm::degrees(fromBullet(simulated_->bullet().getAngularVelocity())) : Vec3(0);
}

void RigidBody::setAngularVelocity(const Vec3& degreesPerSecond) {
    if (!simulated_ || rotationLocked_ || degreesPerSecond == angularVelocity()) return;
    simulated_->awake().setAngularVelocity(toBullet(glm::radians(degreesPerSecond)));
}

void RigidBody::push(const Vec3& amount, Push kind) {
    pushAt(amount, worldCenterOfMass(), kind);
}

void RigidBody::pushAt(const Vec3& amount, const Vec3& point, Push kind) {
    if (!simulated_ || amount == Vec3(0)) return;
    // The lever is measured from the centre of mass, so push() has a lever of zero and causes no
    // spin.
    const btVector3 lever = toBullet(point - worldCenterOfMass());
    btRigidBody& body = simulated_->awake();
    if (kind == Push::Impulse) {
        body.applyImpulse(toBullet(amount), lever);
    } else {
        // Bullet takes a force here, so an acceleration is multiplied by the mass: 5 m/s² on 80 kg
        // is 400 N.
        body.applyForce(toBullet(kind == Push::Acceleration ? amount * mass_ : amount), lever);
    }
}

void RigidBody::pushByExplosion(float strength, const Vec3& center, float radius, float lift, Push kind) {
    if (!simulated_) return;
    const Vec3 massCenter = worldCenterOfMass();
    const Vec3 nearest = simulated_->closestPoint(center);
    // The share falls from 1 at the blast to 0 at the radius: with a radius of 10 and the nearest
    // point 4 away it is 0.6. A radius of zero gives no push instead of a division by zero.
    const float share = radius > 0 ? clamp01(1 - glm::distance(nearest, center) / radius) : 0;
    // Lift lowers the point the push comes from, which tilts the push upward.
    const Vec3 away = directionOf(massCenter - (center - worldUp * lift));
    // Half way to the side that faces the blast: enough to make it tumble without spinning wildly.
    pushAt(away * (strength * share), blend(massCenter, nearest, 0.5F), kind);
}

void RigidBody::setMass(float kilograms) {
    mass_ = kilograms;
    applySettings();
}

void RigidBody::setDrag(float drag, float angularDrag) {
    drag_ = drag;
    angularDrag_ = angularDrag;
    applySettings();
}

void RigidBody::setRestingSpeeds(float speed, float degreesPerSecond) {
    restingSpeeds_ = Vec2(speed, glm::radians(degreesPerSecond));
    applySettings();
}

void RigidBody::setCenterOfMass(const Vec3& local) {
    centerOfMass_ = local;
    applySettings();
}

Vec3 RigidBody::worldCenterOfMass() const {
    if (!simulated_) return object().toWorldPoint(centerOfMass_.value_or(Vec3(0)));
    return simulated_->shownCenterOfMass();
}

void RigidBody::setKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    velocity_ = Vec3(0);
    if (isRunning()) enterOrLeaveSimulation();
}

void RigidBody::setUseGravity(bool useGravity) {
    if (useGravity == useGravity_) return;
    useGravity_ = useGravity;
    applySettings();
}

void RigidBody::setRotationLocked(bool locked) {
    if (locked == rotationLocked_) return;
    rotationLocked_ = locked;
    applySettings();
}

bool RigidBody::isSleeping() const {
    return simulated_ && !simulated_->bullet().isActive();
}

void RigidBody::fallAsleep(bool asleep) {
    if (!simulated_) return;
    simulated_->requestRebuild();
    btRigidBody& body = simulated_->awake();
    if (!asleep) return;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    // Has to come after awake(), which is there to make the body active.
    body.setActivationState(ISLAND_SLEEPING);
}

void RigidBody::onEnable() {
    ++system<Physics>().simulation().runningBodies;
    enterOrLeaveSimulation();
}

void RigidBody::onDisable() {
    --system<Physics>().simulation().runningBodies;
    // Read while the DynamicBody still exists; once it is gone, velocity() returns this field.
    velocity_ = velocity();
    enterOrLeaveSimulation();
}

void RigidBody::enterOrLeaveSimulation() {
    // A body on the bone layer is never simulated, though it counts as running and carrying() can
    // still find it.
    if (object().layer() == layer::bone) return;
    // The colliders let go of the old body before it goes, and find the new one when they are placed.
    for (const Ref<Collider>& collider : object().getAllBelow<Collider>()) collider->reshape();
    // Destroyed first, because assigning a new one directly would build it while the old one was
    // still there.
    simulated_.reset();
    if (isRunning() && !kinematic_) {
        simulated_ = std::make_unique<DynamicBody>(*this, system<Physics>().simulation());
    }
}

void RigidBody::applySettings() {
    if (simulated_) simulated_->requestRebuild();
}

}  // namespace holdout
