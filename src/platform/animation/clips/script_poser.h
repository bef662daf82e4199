#pragma once

#include <array>

#include "platform/animation/body_pose.h"
#include "platform/animation/clips/clip_script.h"
#include "platform/animation/clips/track.h"
#include "platform/scene/object.h"

namespace holdout {

/// Works out the pose that a clip's keys describe at any moment, bending the limbs to their places.
class ScriptPoser {
public:
    explicit ScriptPoser(const ClipScript& script);

    BodyPose poseAt(float time) const;

private:
    const Track& track(Channel channel) const { return tracks_[static_cast<std::size_t>(channel)]; }
    Quat anglesOf(Bone bone, float time) const;
    Pose chestOf(const BodyPose& pose) const;
    void placeAnkle(BodyPose& pose, Side side, float time) const;
    void placeFists(BodyPose& pose, float time) const;
    void placeFist(BodyPose& pose, Side side, const Pose& fist, float time) const;

    Proportions body_;
    std::array<Track, channelCount> tracks_;
};

}  // namespace holdout
