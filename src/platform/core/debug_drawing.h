#pragma once

#include "platform/core/maths.h"

namespace holdout {

/// Where components draw their probes and ranges for a developer's eyes. This base draws nothing, and the
/// shipped game connects no other.
class DebugDrawing {
public:
    enum class Style { Wire, Solid };

    virtual ~DebugDrawing() = default;

    virtual void line(const Vec3& /*from*/, const Vec3& /*to*/, const Color&, float /*seconds*/ = 0) {}
    virtual void sphere(const Vec3& /*center*/, float /*radius*/, const Color&, Style) {}
    virtual void box(const Vec3& /*center*/, const Vec3& /*size*/, const Quat&, const Color&, Style) {}
};

}  // namespace holdout
