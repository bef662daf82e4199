#include "platform/shooter/character/movement.h"

#include <algorithm>
#include <limits>

#include "platform/animation/animator.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/aiming.h"
#include "platform/shooter/character/character.h"

namespace holdout {

void Movement::onCreate() {
    character_ = object().find<Character>();
}

void Movement::move(const Vec3& direction, bool run) {
    const Vec3 flat = flattened(direction);
    const float length = glm::length(flat);
    wish_ = length > 1 ? flat / length : flat;
    wantsToRun_ = run;
}

void Movement::turnToward(const Vec3& point, float rate) {
    face(point - object().position(), damping(rate, time().delta()));
    turnedAt_ = time().now();
}

void Movement::slowDown(float share, float seconds) {
    slowedShare_ = share;
    slowedUntil_ = time().now() + seconds;
}

void Movement::lockLocomotion(float seconds) {
    lockedUntil_ = seconds > 0 ? time().now() + seconds : std::numeric_limits<double>::infinity();
}

Quat Movement::desiredRotation() const {
    return isMoving() ? lookRotation(wish_) : object().rotation();
}

void Movement::shove(const Vec3& velocity) {
    knock_ += flattened(velocity);
    const float strength = glm::length(knock_);
    if (strength > hardestKnock) knock_ *= hardestKnock / strength;
}

void Movement::fadeKnock(float seconds) {
    constexpr float knockFade = 10;  // m/s²
    knock_ = moveTowards(knock_, Vec3{0}, knockFade * seconds);
}

Vec3 Movement::wantedVelocity() const {
    if (character_->isDead()) return Vec3{0};
    if (isLocked()) return knock_;
    if (rootMotion && character_->animator() != nullptr) {
        const Vec3 animated = flattened(character_->animator()->rootVelocity());
        const float speed = glm::length(animated);
        return (speed > fastestOnFoot ? animated * (fastestOnFoot / speed) : animated) + knock_;
    }
    float speed = crouched_ ? crouchSpeed : (wantsToRun_ ? runSpeed : walkSpeed);
    if (time().now() < slowedUntil_) speed *= slowedShare_;
    return wish_ * std::min(speed, fastestOnFoot) + knock_;
}

void Movement::onUpdate() {
    if (rootMotionRotation && character_->animator() != nullptr) {
        const float degrees = character_->animator()->rootTurnRate() * time().delta();
        object().setRotation(rotationAbout(worldUp, degrees) * object().rotation());
        return;
    }
    // A brain that turned the character itself this frame has the last word.
    if (turnedAt_ == time().now() || isLocked() || character_->isDead()) return;
    const Aiming& aiming = character_->aiming();
    const float share = damping(turnRate, time().delta());
    if (aiming.firingMode) {
        face(aiming.posePoint() - object().position(), share);
    } else if (isMoving()) {
        face(wish_, share);
    }
}

void Movement::face(const Vec3& direction, float share) {
    const Vec3 flat = directionOf(flattened(direction));
    if (flat == Vec3{0}) return;
    object().setRotation(blend(object().rotation(), lookRotation(flat), share));
}

void Movement::describe(Description<Movement>& description) {
    description.field("walkSpeed", &Movement::walkSpeed)
        .field("runSpeed", &Movement::runSpeed)
        .field("crouchSpeed", &Movement::crouchSpeed)
        .field("acceleration", &Movement::acceleration)
        .field("turnRate", &Movement::turnRate)
        .field("rootMotion", &Movement::rootMotion)
        .field("rootMotionRotation", &Movement::rootMotionRotation)
        .field("upDirection", &Movement::upDirection)
        .readOnly("speed", [](Movement& movement) { return glm::length(flattened(movement.velocity())); })
        .readOnly("isGrounded", &Movement::isGrounded);
}

}  // namespace holdout
