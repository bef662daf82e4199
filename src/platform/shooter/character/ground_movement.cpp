/*
 * Each fixed step eases the velocity toward what Movement wants, adds a push away from crowd
 * neighbours, and lets the navigation slide the resulting shift along the walkable area. Crowd
 * membership follows enabling and disabling, and ends early on death.
 */
#include "platform/shooter/character/ground_movement.h"

#include <utility>

#include "platform/navigation/navigation.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/character/crowd.h"

namespace holdout {
namespace {

/// Share of the overlap with a neighbour that is undone in a second.
constexpr float separationRate = 10;  // 1/s

}  // namespace

void GroundMovement::onCreate() {
    Movement::onCreate();
    body_ = object().find<RigidBody>();
    if (body_) body_->setKinematic(true);
}

void GroundMovement::onEnable() {
    if (character().isDead()) return;
    system<Crowd>().join(object());
    inCrowd_ = true;
}

void GroundMovement::onDisable() {
    // Clearing the flag as it is read makes repeated calls harmless, which matters because a dead
    // character calls this every fixed step.
    if (std::exchange(inCrowd_, false)) system<Crowd>().leave(object());
}

void GroundMovement::onFixedUpdate() {
    // The dead make no room for themselves.
    if (character().isDead()) onDisable();
    const float step = time().delta();
    velocity_ = moveTowards(velocity_, wantedVelocity(), acceleration * step);
    fadeKnock(step);
    const Vec3 from = object().position();
    Vec3 shift = velocity_ * step;
    // The push moves the position but stays out of `velocity_`, so `velocity()` does not report
    // it. An overlap of 0.2 m in a step of 0.02 s shifts it by 0.2 * 10 * 0.02 = 0.04 m.
    if (!isLocked())
        shift += system<Crowd>().awayFromOthers(object(), from, personalSpace) * separationRate * step;
    if (shift == Vec3{0}) return;
    const Vec3 to = system<Navigation>().characters.slide(foothold_, from, from + shift);
    object().setPosition(to);
    if (body_) body_->setVelocity(velocity_);
}

void GroundMovement::describe(Description<GroundMovement>& description) {
    description.extends<Movement>().field("personalSpace", &GroundMovement::personalSpace);
}

}  // namespace holdout
