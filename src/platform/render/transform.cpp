/*
 * Turns a pose into a matrix that scales first, then rotates, then moves, and fits an axis-aligned
 * box around a box put through a matrix.
 */
#include "platform/render/transform.h"

#include <glm/gtc/quaternion.hpp>

namespace holdout {

Mat4 matrixOf(const Pose& pose) {
    Mat4 matrix = glm::mat4_cast(pose.rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= pose.scale[axis];
    matrix[3] = {pose.position, 1};
    return matrix;
}

Bounds transformed(const Mat4& matrix, const Bounds& bounds) {
    Vec3 extents{0};
    // Absolute values add up the furthest reach of each half-axis: extents 2 and 1, turned a
    // quarter turn in their plane, become 1 and 2.
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3{matrix[axis]}) * bounds.extents[axis];
    return {transformed(matrix, bounds.center), extents};
}

}  // namespace holdout
