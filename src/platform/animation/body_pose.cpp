/*
 * Mixes poses by plain weighted sums, bone by bone.
 */
#include "platform/animation/body_pose.h"

#include <cmath>

namespace holdout {

void BodyPose::mixIn(const BodyPose& other, float share) {
    for (std::size_t i = 0; i < boneCount; ++i) {
        // Opposite signs turn a share of 0.25 into -0.25, which avoids the long way round.
        const float alongShorterArc = std::copysign(share, glm::dot(rotations[i], other.rotations[i]));
        rotations[i] = rotations[i] * (1 - share) + other.rotations[i] * alongShorterArc;
    }
    hips += (other.hips - hips) * share;
}

}  // namespace holdout
