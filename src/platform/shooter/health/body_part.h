#pragma once

#include "platform/shooter/health/health.h"

namespace holdout {

/// Scales the damage of hits on its object's collider: a head counts for more than an arm.
class BodyPart : public Component {
public:
    Ref<Health> health;  ///< Found in the parents, unless the scene sets it.
    float multiplier = 1;

    static void describe(Description<BodyPart>& description);

private:
    void onCreate() override;
};

/// Damages whatever `struck` is a part of. Returns the amount dealt, which is 0 if nothing was hurt.
float damageObject(Object& struck, Damage damage);

}  // namespace holdout
