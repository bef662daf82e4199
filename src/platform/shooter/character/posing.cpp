/*
 * Reports the character's state to its animator on each update and keeps a weight that says how
 * far the upper body should follow the aim. That weight rises while a usable item is aimed and
 * fades otherwise. The animator's inverse kinematics, joined once when the component is first
 * enabled with an animator present, calls back into followAim, which applies the weight last
 * computed by onUpdate.
 */
#include "platform/shooter/character/posing.h"

#include "platform/animation/animator.h"
#include "platform/animation/inverse_kinematics.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/aiming.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/character/movement.h"
#include "platform/shooter/items/inventory.h"
#include "platform/shooter/items/item.h"

namespace holdout {
namespace {

constexpr float aimFadeRate = 10;  // 1/s

}  // namespace

void Posing::onCreate() {
    character_ = object().find<Character>();
}

void Posing::onEnable() {
    Animator* animator = character_->animator();
    // The flag keeps a second enabling from joining twice. Without an animator it stays false, so
    // a later enabling tries again.
    if (animator == nullptr || joined_) return;
    animator->joinInverseKinematics(*this, &Posing::followAim);
    joined_ = true;
}

void Posing::onUpdate() {
    Animator* animator = character_->animator();
    if (animator == nullptr) return;
    const Movement& movement = character_->movement();
    // Over the ground it stands on, which a gravity field may have turned.
    const Vec3 velocity = movement.alongGround(movement.velocity());
    const float speed = glm::length(velocity);
    const Vec3 forward = movement.alongGround(object().forward());
    float heading = 0;
    // Below 0.1 m/s the direction means too little to steer by, so the heading rests at 0.
    if (speed > 0.1F) {
        heading = angleBetween(forward, velocity);
        // The cross product supplies the sign. With up (0, 1, 0), forward (0, 0, -1) and velocity
        // (1, 0, 0) it is (0, -1, 0), so the heading turns negative.
        if (glm::dot(glm::cross(forward, velocity), movement.up()) < 0) heading = -heading;
    }
    const Item* held = character_->inventory() != nullptr ? character_->inventory()->held() : nullptr;
    const bool aiming = character_->aiming().firingMode && held != nullptr && !held->blocksFireMode;

    animator->set(AnimatorParameter::Speed, speed);
    animator->set(AnimatorParameter::Heading, heading);
    animator->set(AnimatorParameter::Grounded, movement.isGrounded());
    animator->set(AnimatorParameter::Running, movement.isRunning());
    animator->set(AnimatorParameter::Crouched, movement.isCrouched());
    animator->set(AnimatorParameter::Dead, character_->isDead());
    animator->set(AnimatorParameter::ItemEquipped, held != nullptr);
    animator->set(AnimatorParameter::FireMode, aiming);
    // An empty hand leaves the last hold in place; ItemEquipped tells the animator that nothing is
    // held.
    if (held != nullptr) animator->setHold(held->hold);
    // Eased by frame time rather than switched, so that the body does not snap into or out of the
    // aim.
    aimWeight_ = blend(aimWeight_, aiming && character_->aiming().firingModeIk ? 1.0F : 0.0F,
                       damping(aimFadeRate, time().delta()));
}

void Posing::followAim(InverseKinematics& kinematics) {
    if (!inverseKinematics || aimWeight_ < 0.01F || character_->isDead()) return;
    kinematics.aimAt(character_->aiming().posePoint(), aimWeight_);
}

void Posing::describe(Description<Posing>& description) {
    description.field("inverseKinematics", &Posing::inverseKinematics);
}

}  // namespace holdout
