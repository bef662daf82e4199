/*
 * Gathers the parts on the character's object once, at creation, and lets them act on one another
 * from then on. Damage arrives through Health, whose signal runs `onHurt`: that shoves Movement,
 * then either plays a flinch or goes on to `die`, which shuts down movement, aiming, physics and
 * colliders. The accessors that return references rely on `onCreate` having found those parts,
 * while the pointer ones may give null.
 */
#include "platform/shooter/character/character.h"

#include <stdexcept>

#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/aiming.h"
#include "platform/shooter/character/movement.h"
#include "platform/shooter/character/posing.h"
#include "platform/shooter/items/inventory.h"
#include "platform/shooter/items/item.h"
#include "platform/shooter/player/player_lookup.h"
#include "platform/shooter/ragdoll/ragdoll_controller.h"

namespace holdout {

void Character::onCreate() {
    health_ = object().find<Health>();
    movement_ = object().find<Movement>();
    aiming_ = object().find<Aiming>();
    posing_ = object().find<Posing>();
    animator_ = object().find<Animator>();
    inventory_ = object().find<Inventory>();
    body_ = object().find<RigidBody>();
    collider_ = object().find<Collider>();
    Object* spine = object().findNamed("Spine");
    // Without a bone of that name the object stands in, so `spine()` can return a reference
    // unchecked.
    spine_ = spine != nullptr ? spine : &object();
    for (const Ref<Collider>& collider : object().getAllBelow<Collider>()) {
        if (collider->object().layer() == layer::bone) hasHitBoxes_ = true;
    }

    health_->damaged.subscribe(*this, &Character::onHurt);
    if (object().hasTag(playerTag)) system<PlayerLookup>().enrol(*this);
}

Movement& Character::movement() const {
    return *movement_;
}

Aiming& Character::aiming() const {
    return *aiming_;
}

Posing* Character::posing() const {
    return posing_.get();
}

Animator* Character::animator() const {
    return animator_.get();
}

Inventory* Character::inventory() const {
    return inventory_.get();
}

RigidBody* Character::body() const {
    return body_.get();
}

Collider* Character::collider() const {
    return collider_.get();
}

Object& Character::spine() const {
    return *spine_;
}

// Death is tested apart from the lock, because `unlockLocomotion` can lift the lock that `die`
// sets.
bool Character::canAct() const {
    return !isDead() && !movement_->isLocked();
}

// A movement lock does not stop the item here; a caller that wants that has to ask `canAct` first.
void Character::useItems(const ItemInputs& inputs) const {
    if (isDead() || inventory_ == nullptr) return;
    if (Item* held = inventory_->held()) held->use(inputs);
}

void Character::playAction(std::string_view state, int layer, float seconds) const {
    if (!animator_) return;
    // Only `std::invalid_argument` is swallowed; any other exception still reaches the caller.
    try {
        animator_->play(state, layer, 0, seconds);
    } catch (const std::invalid_argument&) {
        // A figure that lacks the move simply does not show it.
    }
}

void Character::onHurt() {
    movement_->shove(health_->lastDamage().push);
    if (health_->isDead()) {
        die();
    } else {
        playAction("Flinch", animation_layer::flinch);
    }
}

void Character::die() {
    movement_->stop();
    // Given no duration, the lock does not run out by itself.
    movement_->lockLocomotion();
    aiming_->leaveFiringMode();
    if (animator_) animator_->set(AnimatorParameter::Dead, true);
    if (body_) {
        body_->setVelocity(Vec3{0});
        body_->setKinematic(true);
    }
    // The order from here on matters: the loop switches off every collider below the object, limbs
    // included, so `goLimp` has to follow it, or the loop would switch the limbs' colliders off
    // again.
    if (corpseSeconds > 0) object().destroyAfter(corpseSeconds);
    // The dead neither block the living nor stop bullets.
    for (const Ref<Collider>& collider : object().getAllBelow<Collider>()) collider->setEnabled(false);
    // A figure that can go limp falls as a body, whose limbs lie in the way of bullets and wheels alone.
    if (auto* ragdoll = object().find<RagdollController>()) ragdoll->goLimp();
}

void Character::describe(Description<Character>& description) {
    description.field("isAiDriven", &Character::isAiDriven)
        .field("corpseSeconds", &Character::corpseSeconds)
        .readOnly("isDead", &Character::isDead);
}

}  // namespace holdout
