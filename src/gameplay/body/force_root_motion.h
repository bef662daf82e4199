#pragma once

#include "platform/animation/state_behaviour.h"

namespace holdout {
class Character;
}

namespace holdout::Zavtor::AnimatorStateMachineBehaviours {

/// In its state, the animation moves the character while it stands upright or upside down, and not while
/// it is tilted over.
class ForceRootMotion : public StateBehaviour {
public:
    Ref<Character> Controller;  ///< Found on the animator's object and kept.
    bool ForceRootMotionRotation = false;
    bool DisableOnEndTransition = true;

    /// Whether root motion applies to a character whose up direction has this dot product with world up.
    static bool isUpright(double dotWithWorldUp);

    static void describe(Description<ForceRootMotion>& description);

private:
    void onStateEnter(Animator& animator) override;
    void onStateUpdate(Animator& animator) override;
    void onStateExit(Animator& animator) override;
    bool findController(const Animator& animator);
    void setRootMotion(bool on, bool rotation) const;
};

}  // namespace holdout::Zavtor::AnimatorStateMachineBehaviours
