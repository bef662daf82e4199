#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/template.h"

namespace holdout {

class Health;

/// A blast: it hurts what it can see within its radius, less toward the edge, throws bodies away and breaks
/// what can be broken. It goes off once, `fuseSeconds` after it starts, or when `explode` is called.
class Explosion : public Component {
public:
    float fuseSeconds = 2.5F;  ///< Game time; below 0 it waits for `explode`.
    float radius = 6;          ///< m
    float damage = 150;        ///< At the centre; a tenth of it at the edge.
    float force = 9;           ///< m/s given to a body at the centre.
    float lift = 1;            ///< m under the centre that the push seems to come from.
    LayerMask targets = LayerMask::of({layer::player, layer::character, layer::world, layer::vehicle,
                                       layer::debris, layer::corpse, layer::corpseAtRest});
    /// What stops the blast on its way to a victim.
    LayerMask cover = LayerMask::of({layer::world});
    Template effect;
    Event exploded;

    void explode();

    static void describe(Description<Explosion>& description);

private:
    void onStart() override;
    /// Unless cover hides it from the centre, by the share of the radius that lies between them.
    void hurt(Health& health, const Vec3& center) const;

    bool exploded_ = false;
};

}  // namespace holdout
