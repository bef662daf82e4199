#include "platform/animation/animation_system.h"

#include <cmath>
#include <utility>

#include "platform/animation/animator.h"

namespace holdout {
namespace {

constexpr float halfRateFrom = 18;     ///< m
constexpr float quarterRateFrom = 45;  ///< m
/// The golden ratio's steps spread any number of phases evenly.
constexpr float phaseStep = 0.618034F;

}  // namespace

float AnimationSystem::add(Animator& animator) {
    animators_.emplace_back(animator);
    return std::exchange(nextPhase_, std::fmod(nextPhase_ + phaseStep, 1.0F));
}

void AnimationSystem::animate() {
    std::erase_if(animators_, [](const Ref<Animator>& animator) { return !animator; });
    const float seconds = scene_.time().delta();
    ++frame_;

    // By index, since a state behaviour may bring another character into the scene.
    for (unsigned i = 0; i < animators_.size(); ++i) {
        Animator& animator = *animators_[i];
        if (!animator.isRunning()) continue;
        if (animator.isViewpoint) viewpoint_ = animator.object();
        animator.guarded([&] {
            animator.advance(seconds);
            if ((frame_ + i) % framesBetweenPoses(animator) == 0) animator.poseBones();
        });
    }
}

unsigned AnimationSystem::framesBetweenPoses(const Animator& animator) const {
    if (!viewpoint_) return 1;
    const float distance = glm::distance(animator.object().position(), viewpoint_->position());
    if (distance < halfRateFrom) return 1;
    return distance < quarterRateFrom ? 2 : 4;
}

}  // namespace holdout
