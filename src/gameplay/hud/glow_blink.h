#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace holdout {
class MeshRenderer;
}

namespace holdout::Zavtor::FX {

/// Makes a pick-up's meshes flash: the glow rises for a moment every `Interval` and falls again.
class GlowBlink : public Component {
public:
    std::vector<Ref<MeshRenderer>> Meshes;  ///< Found when it starts.
    Color EmissiveColor{1, 1, 1, 1};
    float EmissiveIntensity = 0.5F;
    float Interval = 2;  ///< s between flashes.
    float Speed = 5;     ///< Share of a full glow gained or lost a second.
    float EmissiveValue = 0;
    bool IsBlinking = false;
    float currentime = 0;

    void DisableEmission();

    static void describe(Description<GlowBlink>& description);

private:
    void onEnable() override { DisableEmission(); }
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override { DisableEmission(); }
};

}  // namespace holdout::Zavtor::FX
