#pragma once

#include <array>

#include "platform/animation/bone.h"
#include "platform/core/maths.h"

namespace holdout {

/// How every bone is turned in its parent, and where the hips are. Mixing leaves the rotations a little short
/// of unit length: they are normalised once, as they reach the bones.
struct BodyPose {
    std::array<Quat, boneCount> rotations;
    Vec3 hips;

    Quat& operator[](Bone bone) { return rotations[indexOf(bone)]; }
    const Quat& operator[](Bone bone) const { return rotations[indexOf(bone)]; }

    /// Moves a share of the way, 0..1, toward another pose.
    void mixIn(const BodyPose& other, float share);
};

}  // namespace holdout
