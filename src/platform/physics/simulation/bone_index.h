#pragma once

#include <functional>
#include <vector>

#include "platform/physics/query.h"

namespace holdout {

/// The colliders of the bone layer, grouped by the character that they belong to. A query looks at one
/// position for each character, and at its bones only if that is near: nothing is kept up to date in between.
class BoneIndex {
public:
    void add(Collider& bone);

    /// Visits the running bones that the filter accepts and that a sphere moving along the ray might touch.
    void visitNear(const Ray& ray, float radius, float length, const QueryFilter& filter,
                   const std::function<void(Collider&)>& visit) const;

private:
    struct Skeleton {
        Ref<Object> owner;
        std::vector<Ref<Collider>> bones;
    };

    std::vector<Skeleton> skeletons_;
};

}  // namespace holdout
