#include "platform/physics/simulation/bone_index.h"

#include <algorithm>

#include "platform/physics/collider.h"

namespace holdout {
namespace {

constexpr float bodyReach = 2.4F;  // m from between the feet, standing with raised arms or lying

/// The nearest parent with a collider that is not a bone. A bone without one stands for itself.
Object& ownerOf(Object& bone) {
    for (Object* owner = bone.parent(); owner != nullptr; owner = owner->parent()) {
        if (owner->layer() != layer::bone && owner->find<Collider>() != nullptr) return *owner;
    }
    return bone;
}

}  // namespace

void BoneIndex::add(Collider& bone) {
    Object& owner = ownerOf(bone.object());
    if (skeletons_.empty() || skeletons_.back().owner != &owner) {
        std::erase_if(skeletons_, [](const Skeleton& skeleton) { return !skeleton.owner; });
        skeletons_.push_back({owner, {}});
    }
    skeletons_.back().bones.emplace_back(bone);
}

void BoneIndex::visitNear(const Ray& ray, float radius, float length, const QueryFilter& filter,
                          const std::function<void(Collider&)>& visit) const {
    if (!filter.layers.contains(layer::bone)) return;
    for (const Skeleton& skeleton : skeletons_) {
        if (!skeleton.owner) continue;
        const Pose& pose = skeleton.owner->pose();
        const float along = std::clamp(glm::dot(pose.position - ray.origin, ray.direction), 0.0F, length);
        if (glm::distance(ray.at(along), pose.position) > radius + bodyReach * pose.scale.y) continue;
        for (const Ref<Collider>& bone : skeleton.bones) {
            if (bone && bone->isRunning() && filter.accepts(*bone)) visit(*bone);
        }
    }
}

}  // namespace holdout
