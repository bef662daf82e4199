/*
 * Counts hit points down and up until they run out, after which both damage and healing are
 * refused. A blow is stored before it is announced, so listeners can read it from lastDamage.
 */
#include "platform/shooter/health/health.h"

#include <algorithm>

#include "platform/scene/description.h"

namespace holdout {

void Health::onCreate() {
    if (current <= 0) current = maximum;
}

bool Health::damage(const Damage& damage) {
    // Written as a negated comparison so that NaN is refused too.
    if (dead_ || !takesDamage || !(damage.amount > 0)) return false;

    current = std::max(current - damage.amount, 0.0F);
    lastDamage_ = damage;
    // Decided before anybody listens, since a listener may deal more damage.
    const bool isFatal = current <= 0;
    dead_ = isFatal;
    damaged.raise();
    // If a listener to damaged deals the killing blow, that inner call raises died, and this
    // local, still false, keeps the outer one from raising it again.
    if (isFatal) died.raise();
    return true;
}

void Health::heal(float amount) {
    if (!dead_) current = std::min(current + amount, maximum);
}

void Health::describe(Description<Health>& description) {
    description.field("maximum", &Health::maximum)
        .field("current", &Health::current)
        .field("takesDamage", &Health::takesDamage)
        .field("damaged", &Health::damaged)
        .field("died", &Health::died)
        .readOnly("isDead", &Health::isDead)
        .handler("damage", static_cast<bool (Health::*)(float)>(&Health::damage))
        .handler("heal", &Health::heal)
        .handler("setTakesDamage", &Health::setTakesDamage);
}

}  // namespace holdout
