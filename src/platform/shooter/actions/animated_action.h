#pragma once

#include <string_view>

#include "platform/shooter/actions/character_action.h"

namespace holdout {

/// An action that runs for a set time. It owns the timer and calls the four hooks.
class AnimatedAction : public CharacterAction {
public:
    float duration = 1;  ///< Seconds of game time.
    int animatorLayer = 0;

    bool isPlaying() const { return playing_; }
    float elapsed() const { return elapsed_; }

    static void describe(Description<AnimatedAction>& description);

protected:
    AnimatedAction() = default;

    /// Marks the action started and sets the elapsed time to 0.
    void startAction();
    /// With 0 seconds the lock lasts until it is released.
    void lockLocomotion(float seconds = 0) const;
    void playState(std::string_view state, int layer, float normalisedTime = 0) const;

    /// Every frame, before the timer advances: the place to call `startAction`.
    virtual void ActionCondition() {}
    virtual void OnActionStarted() {}
    virtual void OnActionIsPlaying() {}
    /// When the elapsed time reaches the duration.
    virtual void OnActionEnded() {}

private:
    void onUpdate() final;

    float elapsed_ = 0;
    bool started_ = false;
    bool playing_ = false;
};

}  // namespace holdout
