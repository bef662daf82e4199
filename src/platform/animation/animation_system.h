#pragma once

#include <vector>

#include "platform/scene/scene.h"

namespace holdout {

class Animator;

/// Runs the animators of a scene. All advance every frame, but the far ones take turns at posing their bones.
class AnimationSystem : public System {
public:
    explicit AnimationSystem(Scene& scene) : scene_(scene) {}

    /// Returns a phase, 0..1, that sets the newcomer's loops apart from the others'.
    float add(Animator& animator);
    void animate() override;

private:
    unsigned framesBetweenPoses(const Animator& animator) const;

    Scene& scene_;
    std::vector<Ref<Animator>> animators_;
    Ref<Object> viewpoint_;
    unsigned frame_ = 0;
    float nextPhase_ = 0;
};

}  // namespace holdout
