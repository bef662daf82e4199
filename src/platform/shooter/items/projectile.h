#pragma once

#include <optional>

#include "platform/physics/query.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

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
    Template impact;      ///< Shown where it hits scenery, turned along the surface's normal.
    Template wound;       ///< Shown where it hurts somebody.

    static void describe(Description<Projectile>& description);

private:
    void onFixedUpdate() override;
    /// The first thing in the way over `length`; on a character with hit boxes, the box, or nothing if the
    /// line passes between them.
    std::optional<RayHit> sweep(const Ray& ray, float length) const;

    float travelled_ = 0;
};

}  // namespace holdout
