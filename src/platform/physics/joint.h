#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace holdout {

class RigidBody;

/// How far a joint lets the second body turn from where it sat on the first when the joint was made.
///
/// The frame's x axis runs along the second body's limb. A ball joint keeps that axis inside a cone and
/// limits the twist about it; a hinge turns about the frame's z axis alone.
struct JointLimits {
    enum class Kind { Ball, Hinge };
    Kind kind = Kind::Ball;
    float forwardSwing = 45;  ///< Degrees of a ball joint toward the frame's y axis, and back.
    float sideSwing = 45;     ///< Degrees of a ball joint toward the frame's z axis, and back.
    float twist = 30;         ///< Degrees of a ball joint about the limb.
    float lowest = 0;         ///< Degrees of a hinge.
    float highest = 0;        ///< Degrees of a hinge.
};

/// Holds two dynamic bodies together at a point, within limits. It lets go when either body stops being
/// simulated, and the two bodies never collide with each other while it holds.
class BodyJoint {
public:
    /// Both bodies must be dynamic. `parentFrame` and `childFrame` are the joint's axes in the world, as seen
    /// from each body: they differ by how far the child has already turned.
    BodyJoint(RigidBody& parent, RigidBody& child, const Vec3& anchor, const Quat& parentFrame,
              const Quat& childFrame, const JointLimits& limits);
    ~BodyJoint();

    BodyJoint(const BodyJoint&) = delete;
    BodyJoint& operator=(const BodyJoint&) = delete;

    /// Whether both bodies are still simulated and joined.
    bool holds() const;

private:
    struct Constraint;
    std::unique_ptr<Constraint> constraint_;
};

}  // namespace holdout
