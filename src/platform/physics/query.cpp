/*
 * Lets a query find a collider only if its layer, its trigger flag and its place outside the
 * ignored object all allow it.
 */
#include "platform/physics/query.h"

#include "platform/physics/collider.h"

namespace holdout {

bool QueryFilter::accepts(const Collider& collider) const {
    const Object& object = collider.object();
    return layers.contains(object.layer()) && (triggers == Triggers::Include || !collider.isTrigger()) &&
           (ignored == nullptr || !object.isWithin(*ignored));
}

Object& RayHit::object() const {
    return collider->object();
}

}  // namespace holdout
