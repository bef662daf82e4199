#pragma once

#include "platform/animation/body_pose.h"

namespace holdout {

class Clip;
struct AnimationState;

/// One state as it runs: its clock, and for a gait the two clips that the pace lies between.
class Playback {
public:
    /// A `seconds` above 0 stretches the state to that length.
    Playback(const AnimationState& state, float normalisedTime, float seconds);

    const AnimationState& state() const { return *state_; }
    float normalisedTime() const { return isGait() ? step_ : time_; }
    float secondsLeft() const { return (1 - time_) / rate_; }
    /// In the character's axes, m/s.
    Vec3 rootVelocity() const;
    float rootTurnRate() const;

    /// `pace` is m/s over the ground, negative backward.
    void advance(float seconds, float pace);
    BodyPose sample() const;

private:
    bool isGait() const { return faster_ != nullptr; }
    void advanceGait(float seconds, float pace);
    BodyPose sample(const Clip& clip) const;

    const AnimationState* state_;
    const Clip* slower_;
    const Clip* faster_ = nullptr;
    float fasterShare_ = 0;
    float time_;  ///< 0..1, by the clock.
    float step_;  ///< 0..1, by the ground covered, so that planted feet stay put.
    float rate_;  ///< Plays a second.
};

}  // namespace holdout
