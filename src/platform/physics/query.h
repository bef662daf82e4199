#pragma once

#include "platform/core/maths.h"
#include "platform/scene/layers.h"
#include "platform/scene/ref.h"

namespace holdout {

class Collider;
class Object;

enum class Triggers { Ignore, Include };

/// Which colliders a query may find. Leave the bone layer out unless body parts are wanted: it costs more.
struct QueryFilter {
    LayerMask layers = LayerMask::all().without(layer::bone);
    Triggers triggers = Triggers::Ignore;
    const Object* ignored = nullptr;  ///< With everything below it.

    bool accepts(const Collider& collider) const;
};

/// What a cast ran into. Empty, it has no collider and a zero normal.
struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  ///< How far the ray, or the centre of the sphere, came.

    Object& object() const;
};

}  // namespace holdout
