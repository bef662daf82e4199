#pragma once

#include <vector>

#include "platform/animation/body_pose.h"
#include "platform/scene/codec.h"

namespace holdout {

struct ClipScript;

/// A movement as evenly spaced poses, so that playing it takes no search and no trigonometry. Scenes write it
/// as a `ClipScript`.
class Clip {
public:
    Clip() = default;
    explicit Clip(const ClipScript& script);

    float seconds() const { return seconds_; }
    bool loops() const { return loops_; }
    const Vec3& travel() const { return travel_; }
    float turn() const { return turn_; }
    /// Metres of ground that one play covers.
    float stride() const { return stride_; }
    /// m/s at which it looks as it was drawn.
    float speed() const { return stride_ / seconds_; }

    /// The pose at a normalised time in 0..1.
    BodyPose sample(float time) const;

private:
    std::vector<BodyPose> frames_;
    Vec3 travel_{0};
    float stride_ = 0;
    float turn_ = 0;
    float seconds_ = 1;
    bool loops_ = false;
};

template <>
struct Codec<Clip> {
    static void load(Clip& field, const Value& value, Resolver& resolver);
    static Reading read(const Clip& /*field*/) { return {}; }
};

}  // namespace holdout
