#include "platform/shooter/character/movement.h"

#include <algorithm>
#include <limits>

#include "platform/animation/animator.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/aiming.h"
#include "platform/shooter/character/character.h"

namespace holdout {
namespace {

/// How long the up direction that a field sets outlasts the field's last word. In the air it lasts until the
/// character lands, or for `longestHoldInAir`, so that a jump out of a small field falls back onto it.
constexpr double fieldHold = 0.1;         // s
constexpr double longestHoldInAir = 1.2;  // s: longer than a jump lasts
/// Closer than this to the way it is asked to stand, the character stands so.
constexpr float settledUp = 1e-6F;
/// The sine of the least tilt of the body from that way that is worth turning it for.
constexpr float bodyTilt = 1e-4F;

}  // namespace

void Movement::onCreate() {
    character_ = object().find<Character>();
    if (const Vec3 up = directionOf(upDirection); up != Vec3{0}) up_ = up;
}

void Movement::standAround(const Vec3& centre) {
    fieldCentre_ = centre;
    heldUpAt_ = time().now();
    if (const Vec3 away = directionOf(object().position() - centre); away != Vec3{0}) upDirection = away;
}

void Movement::turnUp(float seconds) {
    const double sinceHeld = time().now() - heldUpAt_;
    if (heldUpAt_ >= 0 && sinceHeld > fieldHold && (isGrounded() || sinceHeld > longestHoldInAir)) {
        upDirection = worldUp;
        heldUpAt_ = -1;
    } else if (heldUpAt_ >= 0) {
        if (const Vec3 away = directionOf(object().position() - fieldCentre_); away != Vec3{0})
            upDirection = away;
    }
    if (const Vec3 wanted = directionOf(upDirection); wanted != Vec3{0}) {
        if (1 - glm::dot(up_, wanted) < settledUp) {
            up_ = wanted;
        } else {
            up_ = directionOf(
                blend(Quat{1, 0, 0, 0}, rotationBetween(up_, wanted), damping(upTurnRate, seconds)) * up_);
        }
    }
    // The body turns with it and keeps its heading; a tilt that anything else gave it is undone.
    const Vec3 bodyUp = object().up();
    if (glm::dot(bodyUp, up_) < 0 || glm::length(glm::cross(bodyUp, up_)) > bodyTilt)
        object().setRotation(rotationBetween(object().up(), up_) * object().rotation());
}

void Movement::move(const Vec3& direction, bool run) {
    const Vec3 flat = alongGround(direction);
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

void Movement::carry(Carrier velocity, float seconds, bool keepRise) {
    carrier_ = std::move(velocity);
    carriedFrom_ = time().now();
    carriedFor_ = seconds;
    carryKeepsRise_ = keepRise;
}

Vec3 Movement::carried(const Vec3& velocity) const {
    if (!carrier_ || carriedFor_ <= 0) return velocity;
    const double end = time().stepEnd();
    const double step = time().delta();
    const double from = std::max(end - step, carriedFrom_);
    const double to = std::min(end, carriedFrom_ + carriedFor_);
    if (to <= from) return velocity;
    const auto progress = static_cast<float>(((from + to) / 2 - carriedFrom_) / carriedFor_);
    Vec3 wanted = object().rotation() * carrier_(progress);
    if (carryKeepsRise_) wanted = alongGround(wanted) + up_ * glm::dot(velocity, up_);
    // A step that the carry covers in part moves in part by it: the ground covered comes out the same
    // wherever the frames fall.
    return blend(velocity, wanted, static_cast<float>((to - from) / step));
}

Quat Movement::desiredRotation() const {
    return isMoving() ? lookRotation(wish_, up_) : object().rotation();
}

void Movement::shove(const Vec3& velocity) {
    knock_ += alongGround(velocity);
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
        const Vec3 animated = alongGround(character_->animator()->rootVelocity());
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
        object().setRotation(rotationAbout(up_, degrees) * object().rotation());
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
    const Vec3 flat = directionOf(alongGround(direction));
    if (flat == Vec3{0}) return;
    object().setRotation(blend(object().rotation(), lookRotation(flat, up_), share));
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
        .field("upTurnRate", &Movement::upTurnRate)
        .readOnly("up", &Movement::up)
        .readOnly("speed",
                  [](Movement& movement) { return glm::length(movement.alongGround(movement.velocity())); })
        .readOnly("isGrounded", &Movement::isGrounded);
}

}  // namespace holdout
