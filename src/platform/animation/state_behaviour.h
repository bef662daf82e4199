#pragma once

#include <string>

#include "platform/scene/component.h"

namespace holdout {

class Animator;

/// Code attached to an animation state. It sits on the animator's object and names its state:
/// `{ "ForceRootMotion", state = "Roll" }`.
class StateBehaviour : public Component {
public:
    std::string state;

    virtual void onStateEnter(Animator& /*animator*/) {}
    /// Every frame in the state, the first included.
    virtual void onStateUpdate(Animator& /*animator*/) {}
    virtual void onStateExit(Animator& /*animator*/) {}

    static void describe(Description<StateBehaviour>& description);

protected:
    StateBehaviour() = default;
};

}  // namespace holdout
