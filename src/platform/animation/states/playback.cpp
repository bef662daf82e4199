/*
 * Runs two clocks for one state: one by time, and one by ground covered for states with several
 * clips. Each `advance` moves the first and, for a gait, picks the two clips around the pace and
 * moves the second; `sample` then blends those clips.
 */
#include "platform/animation/states/playback.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/clips/clip.h"
#include "platform/animation/states/animation_set.h"

namespace holdout {
namespace {

float wrapped(float time) {
    return time >= 0 && time < 1 ? time : time - std::floor(time);
}

}  // namespace

// The members are set in the order of their declaration, which `step_` and `rate_` need, as they
// read `time_` and `slower_`. The state must have a clip.
Playback::Playback(const AnimationState& state, float normalisedTime, float seconds)
    : state_(&state),
      slower_(state.clips.front().get()),
      time_(clamp01(normalisedTime)),
      step_(time_),
      rate_(1 / (seconds > 0 ? seconds : slower_->seconds())) {}

Vec3 Playback::rootVelocity() const {
    return slower_->travel() * rate_;
}

float Playback::rootTurnRate() const {
    return slower_->turn() * rate_;
}

void Playback::advance(float seconds, float pace) {
    time_ += seconds * rate_;
    time_ = slower_->loops() ? wrapped(time_) : clamp01(time_);
    if (state_->clips.size() > 1) advanceGait(seconds, pace);
}

// Clips must be in order of rising speed, with no two neighbours equal, since their difference
// divides. At speeds 0, 2 and 5 a pace of 3 picks the last two and a share of 1/3.
void Playback::advanceGait(float seconds, float pace) {
    const auto& clips = state_->clips;
    const float speed = std::abs(pace);
    std::size_t next = 1;
    while (next + 1 < clips.size() && clips[next]->speed() < speed) ++next;
    slower_ = clips[next - 1].get();
    faster_ = clips[next].get();
    fasterShare_ = clamp01((speed - slower_->speed()) / (faster_->speed() - slower_->speed()));

    const float stride = blend(slower_->stride(), faster_->stride(), fasterShare_);
    // A negative pace lowers the step, and wrapping turns -0.25 into 0.75, so the gait runs
    // backward.
    step_ = wrapped(step_ + fraction(pace * seconds, stride));
}

BodyPose Playback::sample() const {
    if (fasterShare_ == 1) return sample(*faster_);
    BodyPose pose = sample(*slower_);
    if (fasterShare_ > 0) pose.mixIn(sample(*faster_), fasterShare_);
    return pose;
}

BodyPose Playback::sample(const Clip& clip) const {
    return clip.sample(isGait() && clip.stride() > 0 ? step_ : time_);
}

}  // namespace holdout
