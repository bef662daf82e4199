/*
 * Runs a timer for a character's ability and turns its progress into hook calls. Each frame
 * `ActionCondition` comes first and may call `startAction`; the timer then advances and the other
 * hooks follow from where it stands.
 */
#include "platform/shooter/actions/animated_action.h"

#include "platform/animation/animator.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/character/movement.h"

namespace holdout {

// Called during a run, it starts the run over, and `OnActionStarted` comes again.
void AnimatedAction::startAction() {
    started_ = true;
    playing_ = false;
    elapsed_ = 0;
}

void AnimatedAction::lockLocomotion(float seconds) const {
    character().movement().lockLocomotion(seconds);
}

void AnimatedAction::playState(std::string_view state, int layer, float normalisedTime) const {
    if (Animator* figure = animator()) figure->play(state, layer, normalisedTime);
}

void AnimatedAction::onUpdate() {
    ActionCondition();
    if (!started_) return;
    if (elapsed_ < duration) elapsed_ += time().delta();
    // A frame without game time leaves `elapsed_` at 0, so the start hook waits until time moves.
    if (elapsed_ > 0 && !playing_) {
        playing_ = true;
        OnActionStarted();
    }
    if (elapsed_ > 0.001F && elapsed_ < duration) OnActionIsPlaying();
    if (elapsed_ >= duration) {
        // Reset before the hook, so that a `startAction` inside `OnActionEnded` is kept.
        elapsed_ = 0;
        started_ = playing_ = false;
        OnActionEnded();
    }
}

void AnimatedAction::describe(Description<AnimatedAction>& description) {
    description.field("duration", &AnimatedAction::duration)
        .field("animatorLayer", &AnimatedAction::animatorLayer)
        .readOnly("isPlaying", &AnimatedAction::isPlaying)
        .readOnly("elapsed", &AnimatedAction::elapsed);
}

}  // namespace holdout
