#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace holdout {

/// One blow, shot or blast.
struct Damage {
    float amount = 0;
    Vec3 point{0};  ///< Where it landed; zero where that has no meaning.
    Vec3 push{0};   ///< m/s that it gives its victim.
};

/// Hit points. Once they are used up the owner is dead for good.
class Health : public Component {
public:
    float maximum = 100;
    float current = 0;  ///< Becomes `maximum` at creation, unless the scene sets it.
    bool takesDamage = true;
    Event damaged;
    Event died;  ///< Raised once.

    bool isDead() const { return dead_; }
    const Damage& lastDamage() const { return lastDamage_; }

    /// False if it did nothing: the owner is dead or takes no damage, or the amount is not above 0.
    bool damage(const Damage& damage);
    bool damage(float amount) { return damage(Damage{amount}); }
    void heal(float amount);

    void setTakesDamage(bool takes) { takesDamage = takes; }

    static void describe(Description<Health>& description);

private:
    void onCreate() override;

    Damage lastDamage_;
    bool dead_ = false;
};

}  // namespace holdout
