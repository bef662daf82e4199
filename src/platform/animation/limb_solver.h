#pragma once

#include "platform/core/maths.h"

namespace holdout {

/// Which way the middle joint of a limb sticks out when it bends.
enum class Hinge { Knee, Elbow };

/// An arm or a leg as two lengths and a hinge. At rest both bones hang along -y.
struct LimbSolver {
    /// Both in the space of the target.
    struct Rotations {
        Quat upper;
        Quat lower;
    };

    float upperLength = 0;
    float lowerLength = 0;
    Hinge hinge = Hinge::Knee;

    /// Puts the limb's end on `target`, measured from its root, with the middle joint toward `bend`. The limb
    /// points straight at a target that is out of reach.
    Rotations solve(const Vec3& target, const Vec3& bend) const;
};

}  // namespace holdout
