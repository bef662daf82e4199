#pragma once

#include "platform/scene/component.h"

namespace holdout {

class Character;

/// Lets a blast or a car knock a character off its feet, and gets it up again if it lives.
class Ragdoll : public Component {
public:
    enum class State { Animated, WaitingForStablePosition, Ragdolled, BlendingToAnimation };

    State state() const { return state_; }
    bool isAnimated() const { return state_ == State::Animated; }
    bool isRagdolled() const { return state_ == State::Ragdolled; }

    /// Throws the character at that many m/s.
    void knockDown(const Vec3& velocity);

    static void describe(Description<Ragdoll>& description);

private:
    State state_ = State::Animated;
};

}  // namespace holdout
