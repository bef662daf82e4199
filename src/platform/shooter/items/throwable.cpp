/*
 * Throws copies of a template, one for each press, while the stock lasts and the pause since the
 * last throw is over. A throw is paid for first, then aimed, launched and announced.
 */
#include "platform/shooter/items/throwable.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/aiming.h"
#include "platform/shooter/character/character.h"

namespace holdout {

void Throwable::use(const ItemInputs& inputs) {
    const double now = time().now();
    if (!inputs.shootPressed || now < nextThrow_ || quantity <= 0 || !thrown) return;
    nextThrow_ = now + throwSeconds;
    --quantity;
    const Character* thrower = holder();
    const Vec3 from = thrower != nullptr ? thrower->aiming().pivotPosition() : object().position();
    // Without a holder, the item's own position and forward direction stand in for the aim.
    const Vec3 aim =
        thrower != nullptr ? directionOf(thrower->aiming().aimPoint() - from) : object().forward();
    Object& flying = thrown.copy(from + aim * 0.4F, lookRotation(flattened(aim)));
    // With the defaults a level throw leaves at 13 m/s ahead and 3 m/s up.
    if (RigidBody* body = flying.find<RigidBody>()) body->setVelocity(aim * throwSpeed + worldUp * lift);
    if (thrower != nullptr) {
        thrower->playAction("Throw", animation_layer::action);
        // The copy starts only 0.4 m from the pivot, where it could otherwise bump into its
        // thrower.
        system<Physics>().ignoreCollisions(flying, thrower->object());
    }
    announceUse();
}

void Throwable::describe(Description<Throwable>& description) {
    description.extends<Item>()
        .field("thrown", &Throwable::thrown)
        .field("throwSpeed", &Throwable::throwSpeed)
        .field("lift", &Throwable::lift)
        .field("throwSeconds", &Throwable::throwSeconds);
}

}  // namespace holdout
