#pragma once

#include "gameplay/destruction/destructible.h"
#include "platform/shooter/health/health.h"

namespace holdout::Zavtor::DestructibleSystem {

/// A bomb that a zombie carries: a "DeadZone" or a blast sets it off, and it hurts its bearer as it goes.
class DestructibleBodyBom : public Destructible {
public:
    Ref<Object> Object_Show;
    Ref<holdout::Health>
        Health;  ///< Found on the object or its parents when it starts, unless the scene sets it.
    float DamageMultiplier = 1;

    void FractureThisObject();
    /// The damage dealt to `Health`, or 0 without one.
    float DoDamageBom(float Damage);

    static void describe(Description<DestructibleBodyBom>& description);

private:
    void onStart() override;
    int runsFor(const Blow& blow) const override;
    void beforeRun() override { Object_Show->setActive(true); }
    void runFracture() override { FractureThisObject(); }
    void afterRun() override { DoDamageBom(deadZoneDamage); }

    static constexpr float deadZoneDamage = 100;
};

}  // namespace holdout::Zavtor::DestructibleSystem
