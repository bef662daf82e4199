#pragma once

#include "platform/scene/component.h"

namespace holdout {

/// A bullet in flight. Each physics step it sweeps the stretch that it covers, so that it passes through
/// nothing, however thin; what it hits hears a collision at its flight speed and takes its damage.
class Projectile : public Component {
public:
    Vec3 velocity{0};  ///< m/s
    float damage = 0;
    float push = 0;     ///< m/s given to the victim.
    float range = 200;  ///< m it flies before it is gone.
    LayerMask hitMask = LayerMask::all().without(layer::bone);
    Ref<Object> shooter;  ///< Never hit; its hits on others are reported when it is the player.

    static void describe(Description<Projectile>& description);

private:
    void onFixedUpdate() override;

    float travelled_ = 0;
};

}  // namespace holdout
