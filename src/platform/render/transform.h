#pragma once

#include <glm/mat4x4.hpp>

#include "platform/scene/object.h"

namespace holdout {

using Mat4 = glm::mat4;

Mat4 matrixOf(const Pose& pose);

inline Vec3 transformed(const Mat4& matrix, const Vec3& point) {
    return matrix * glm::vec4{point, 1};
}

/// The box around a transformed box.
Bounds transformed(const Mat4& matrix, const Bounds& bounds);

}  // namespace holdout
