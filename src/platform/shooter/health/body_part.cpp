/*
 * Leads a hit to the Health that should suffer it, through the struck object's BodyPart if it has
 * one and otherwise through its parents.
 */
#include "platform/shooter/health/body_part.h"

#include "platform/scene/description.h"

namespace holdout {

void BodyPart::onCreate() {
    if (!health) health = object().findInParents<Health>();
}

void BodyPart::describe(Description<BodyPart>& description) {
    description.field("health", &BodyPart::health).field("multiplier", &BodyPart::multiplier);
}

float damageObject(Object& struck, Damage damage) {
    const BodyPart* part = struck.find<BodyPart>();
    Health* health = part != nullptr ? part->health.get() : struck.findInParents<Health>();
    if (part != nullptr) damage.amount *= part->multiplier;
    // This is the scaled amount, not the points lost: 25 at a multiplier of 2 returns 50 even if
    // only 10 were left.
    return health != nullptr && health->damage(damage) ? damage.amount : 0;
}

}  // namespace holdout
