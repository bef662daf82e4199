/*
 * Bakes a clip script into evenly spaced poses, so that sampling only has to mix two neighbours.
 * The signs of neighbouring rotations are matched while baking, and sampling relies on that.
 */
#include "platform/animation/clips/clip.h"

#include <algorithm>

#include "platform/animation/clips/clip_script.h"
#include "platform/animation/clips/script_poser.h"
#include "platform/scene/description.h"

namespace holdout {
namespace {

constexpr float framesPerSecond = 30;
constexpr float fewestSteps = 24;
constexpr float mostSteps = 64;

/// A rotation and its negative are the same, but only neighbours of one sign can be mixed by a plain sum.
void matchSigns(BodyPose& frame, const BodyPose& previous) {
    for (std::size_t i = 0; i < boneCount; ++i) {
        if (glm::dot(frame.rotations[i], previous.rotations[i]) < 0) frame.rotations[i] = -frame.rotations[i];
    }
}

}  // namespace

Clip::Clip(const ClipScript& script)
    : travel_(script.travel),
      stride_(glm::length(script.travel)),
      turn_(script.turn),
      seconds_(script.seconds),
      loops_(script.loops) {
    const ScriptPoser poser(script);
    const bool isStill = script.keys.size() <= 1;
    // One second gives 30 steps; half a second gives 15, raised to 24; three seconds give 90, cut
    // to 64. There is one more frame than steps, so even a still clip has the two frames that
    // `sample` needs.
    const int steps =
        isStill ? 1 : static_cast<int>(std::clamp(seconds_ * framesPerSecond, fewestSteps, mostSteps));
    for (int step = 0; step <= steps; ++step) {
        BodyPose frame = poser.poseAt(static_cast<float>(step) / static_cast<float>(steps));
        if (step > 0) matchSigns(frame, frames_.back());
        frames_.push_back(frame);
    }
}

BodyPose Clip::sample(float time) const {
    const float position = time * static_cast<float>(frames_.size() - 1);
    // The cap leaves a next frame to mix with: with 31 frames, time 1 gives position 30, index 29
    // and share 1. Time must not be negative, as the cast is to an unsigned type.
    const std::size_t index = std::min(static_cast<std::size_t>(position), frames_.size() - 2);
    const float share = position - static_cast<float>(index);
    const BodyPose& from = frames_[index];
    const BodyPose& to = frames_[index + 1];

    BodyPose pose;
    for (std::size_t i = 0; i < boneCount; ++i) {
        pose.rotations[i] = from.rotations[i] * (1 - share) + to.rotations[i] * share;
    }
    pose.hips = from.hips + (to.hips - from.hips) * share;
    return pose;
}

void Codec<Clip>::load(Clip& field, const Value& value, Resolver& resolver) {
    ClipScript script;
    Codec<ClipScript>::load(script, value, resolver);
    if (!script.skeleton) throw DataError("a clip needs the skeleton that it was made for");
    // Written as a negation so that a NaN length is refused too.
    if (!(script.seconds > 0)) throw DataError("a clip must last longer than 0 seconds");
    field = Clip(script);
}

}  // namespace holdout
