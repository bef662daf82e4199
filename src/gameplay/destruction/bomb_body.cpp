/*
 * Specialises the destructible for a bomb: touching a "DeadZone" runs the shared destruction
 * sequence, and the bearer's health is then reduced.
 */
#include "gameplay/destruction/bomb_body.h"

#include "platform/scene/description.h"

namespace holdout::Zavtor::DestructibleSystem {

void DestructibleBodyBom::onStart() {
    // The type is qualified because the member of the same name hides it inside the class.
    if (!Health) Health = object().findInParents<holdout::Health>();
}

void DestructibleBodyBom::FractureThisObject() {
    // Logged on each call, even when breakApart finds the object already broken and does nothing.
    log().info("Boom");
    breakApart();
}

float DestructibleBodyBom::DoDamageBom(float Damage) {
    if (!Health) {
        log().warning("Could not do damage as the Health variable is null");
        return 0;
    }
    // With a multiplier of 0.5, the 100 of a dead zone becomes 50.
    const float amount = DamageMultiplier * Damage;
    Health->damage(amount);
    return amount;
}

int DestructibleBodyBom::runsFor(const Blow& blow) const {
    return blow.other.hasTag("DeadZone") ? 1 : 0;
}

void DestructibleBodyBom::describe(Description<DestructibleBodyBom>& description) {
    description.extends<Destructible>()
        .field("Object_Show", &DestructibleBodyBom::Object_Show)
        .field("Health", &DestructibleBodyBom::Health)
        .field("DamageMultiplier", &DestructibleBodyBom::DamageMultiplier)
        .handler("FractureThisObject", &DestructibleBodyBom::FractureThisObject)
        .handler("DoDamageBom", &DestructibleBodyBom::DoDamageBom);
}

}  // namespace holdout::Zavtor::DestructibleSystem
