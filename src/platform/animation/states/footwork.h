#pragma once

#include "platform/animation/parameters.h"

namespace holdout {

struct BodyPose;

/// Lets one forward gait serve every direction: the hips turn into the movement under a chest that keeps
/// facing ahead, and to back away the gait runs in reverse.
class Footwork {
public:
    void update(const AnimatorParameters& parameters, float seconds);

    /// m/s for the gait; negative while backing.
    float pace() const { return isBacking_ ? -speed_ : speed_; }
    void turnHips(BodyPose& pose) const;

private:
    float speed_ = 0;
    float hipTurn_ = 0;  ///< Degrees.
    bool isBacking_ = false;
};

}  // namespace holdout
