#pragma once

#include <optional>

#include "platform/core/maths.h"

namespace holdout {

struct Pose;

/// A convex solid at a place. Capsules and cylinders stand along their own y axis.
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Cylinder };

    /// Where a moving sphere first touches a shape.
    struct Touch {
        float distance = 0;
        Vec3 point{0};
        Vec3 normal{0};
    };

    Kind kind = Kind::Box;
    Vec3 center{0};
    Quat rotation = noRotation;
    Vec3 halfSize{0.5F};  ///< Of the box around it; x is the radius of the round kinds.

    /// This shape, given in an object's space, in the world. Round kinds stay round under any scale.
    Shape placed(const Pose& pose) const;

    /// The point itself when it is inside.
    Vec3 closestPoint(const Vec3& point) const;
    /// A radius of 0 makes it a ray. What starts inside or overlapping does not touch.
    std::optional<Touch> cast(const Ray& ray, float radius, float length) const;

    Bounds bounds() const;
    float volume() const;
};

/// The smallest box around both.
Bounds enclosing(const Bounds& first, const Bounds& second);

}  // namespace holdout
