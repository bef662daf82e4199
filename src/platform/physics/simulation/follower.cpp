#include "platform/physics/simulation/follower.h"

#include "platform/physics/collider.h"
#include "platform/physics/simulation/bullet_world.h"

namespace holdout {
namespace {

constexpr float sizeTolerance = 0.001F;  // m

}  // namespace

Follower::Follower(BulletWorld& world, Collider& collider, const Shape& shape, Motion motion)
    : Occupant(collider.object(), motion, collider.isTrigger()),
      world_(world),
      form_(makeBulletShape(shape)) {
    pieces_.push_back({&collider, {shape.kind, Vec3(0), noRotation, shape.halfSize}});
    pieceLayers_ = LayerMask::of({collider.object().layer()});
    setFrame(shape);
    bullet_.setUserPointer(static_cast<Occupant*>(this));
    bullet_.setCollisionShape(form_.get());
    // Bullet multiplies the two sides' values: these leave it to the body that touches.
    bullet_.setFriction(1);
    bullet_.setRestitution(1);
    // To Bullet it is static and asleep, so that a step spends nothing on it, and the bodies that rest on it
    // are not all joined into one island that sleeps only when every one of them does.
    bullet_.setCollisionFlags(bullet_.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    bullet_.setActivationState(ISLAND_SLEEPING);
    world_.add(bullet_, pieceLayers_);
}

Follower::~Follower() {
    world_.remove(bullet_);
}

bool Follower::moveTo(const Shape& shape) {
    if (glm::distance(shape.halfSize, pieces_.front().shape.halfSize) > sizeTolerance) return false;
    if (shape.center == frame_.position && shape.rotation == frame_.rotation) return true;
    setFrame(shape);
    world_.bullet().updateSingleAabb(&bullet_);
    return true;
}

void Follower::setFrame(const Shape& shape) {
    frame_ = {shape.center, shape.rotation};
    bullet_.setWorldTransform(toBullet(shape.center, shape.rotation));
    disturbsSleepers = true;
}

}  // namespace holdout
