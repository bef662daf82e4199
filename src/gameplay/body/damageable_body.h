#pragma once

#include <vector>

#include "platform/shooter/health/body_part.h"

namespace holdout {
class Animator;
}

namespace holdout::Zavtor::ArmorSystem {

/// Turns a humanoid's bone colliders into body parts that scale the damage of a hit by region: a head shot
/// counts five times.
class DamageableBody : public Component {
public:
    float HeadDamageIntensity = 5;
    float TorsoDamageIntensity = 1;
    float LegsDamageIntensity = 0.8F;
    float ArmsDamageIntensity = 0.5F;
    std::vector<Ref<BodyPart>> AllParts;

    /// Gives each bone collider under the hips a body part with its region's multiplier.
    static std::vector<Ref<BodyPart>> DistributeDamageableComponentsInTheBody(Animator& animator,
                                                                              float HeadValue,
                                                                              float TorsoValue,
                                                                              float LegValue, float ArmValue);

    static void describe(Description<DamageableBody>& description);

private:
    void onCreate() override;
};

}  // namespace holdout::Zavtor::ArmorSystem
