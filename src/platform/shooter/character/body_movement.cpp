#include "platform/shooter/character/body_movement.h"

#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"

namespace holdout {
namespace {

/// How long a jump asked for in the air is remembered, so that one pressed just before landing still counts.
constexpr double jumpMemory = 0.15;  // s
/// How far below the feet the ground may be for the character to stand on it.
constexpr float groundReach = 0.08F;  // m

}  // namespace

void BodyMovement::onCreate() {
    Movement::onCreate();
    body_ = object().find<RigidBody>();
    capsule_ = object().find<CapsuleCollider>();
    body_->setRotationLocked(true);
}

void BodyMovement::jump() {
    jumpAskedAt_ = time().now();
}

void BodyMovement::roll() {
    const double now = time().now();
    if (!grounded_ || character().isDead() || now < rollEnd_ + rollPause) return;
    rollDirection_ = isMoving() ? directionOf(wishedDirection()) : object().forward();
    rollEnd_ = now + rollSeconds;
    object().setRotation(lookRotation(rollDirection_, up()));
    character().playAction("Roll", 0, rollSeconds);
}

Vec3 BodyMovement::velocity() const {
    return body_->velocity();
}

bool BodyMovement::findGround() const {
    const float radius = capsule_ ? capsule_->radius * 0.9F : 0.3F;
    const Vec3 start = object().position() + up() * (radius + 0.1F);
    const QueryFilter filter{LayerMask::of({layer::world, layer::vehicle, layer::character}),
                             Triggers::Ignore, &object()};
    return system<Physics>()
        .sphereCast({start, -up()}, radius, 0.1F + radius * 0.1F + groundReach, filter)
        .has_value();
}

void BodyMovement::onFixedUpdate() {
    if (body_->isKinematic()) return;
    const float step = time().delta();
    const double now = time().now();
    turnUp(step);
    const Vec3 up = this->up();
    const Vec3 current = body_->velocity();
    float rise = glm::dot(current, up);
    grounded_ = findGround() && rise < 1;
    if (grounded_) jumping_ = false;

    Vec3 over = alongGround(current);
    const bool animated = rootMotion && character().animator() != nullptr;
    const Vec3 wanted =
        isRolling() && !animated ? rollDirection_ * std::min(rollSpeed, fastestOnFoot) : wantedVelocity();
    // Under root motion the animation carries the body, in the air as well.
    const bool steered = grounded_ || animated;
    over = moveTowards(over, wanted, acceleration * step * (steered ? 1 : airControl));
    if (grounded_ && now - jumpAskedAt_ <= jumpMemory && !isRolling() && !isLocked()) {
        rise = jumpSpeed;
        jumping_ = true;
        grounded_ = false;
        jumpAskedAt_ = -1;
        character().playAction("Jump", 0);
    }
    // It falls toward its feet: the world pulls it down through the step, so only the difference is added.
    const Vec3 gravity =
        body_->usesGravity() ? (-up * glm::length(Physics::gravity) - Physics::gravity) * step : Vec3{0};
    body_->setVelocity(carried(over + up * rise) + gravity);
    fadeKnock(step);
}

void BodyMovement::describe(Description<BodyMovement>& description) {
    description.extends<Movement>()
        .field("jumpSpeed", &BodyMovement::jumpSpeed)
        .field("airControl", &BodyMovement::airControl)
        .field("rollSpeed", &BodyMovement::rollSpeed)
        .field("rollSeconds", &BodyMovement::rollSeconds)
        .field("rollPause", &BodyMovement::rollPause)
        .handler("jump", &BodyMovement::jump)
        .handler("roll", &BodyMovement::roll)
        .readOnly("isRolling", &BodyMovement::isRolling)
        .readOnly("isJumping", &BodyMovement::isJumping);
}

}  // namespace holdout
