#pragma once

#include <memory>

#include "platform/render/effects/particle_effect.h"
#include "platform/scene/component.h"

namespace holdout {

/// Plays an effect along its object's up direction whenever it is enabled, and again at a steady rate if it
/// has one.
class ParticleEmitter : public Component {
public:
    std::shared_ptr<const ParticleEffect> effect;
    float rate = 0;  ///< Bursts a second.

    static void describe(Description<ParticleEmitter>& description);

private:
    void onEnable() override;
    void onLateUpdate() override;

    float owed_ = 0;
};

}  // namespace holdout
