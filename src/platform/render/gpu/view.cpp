/*
 * Builds the matrices that carry world positions to clip space, and tests boxes against the
 * result. Both view makers multiply a projection by `viewMatrix`, which moves the eye to the
 * origin. `Frustum` reads its planes back out of that product, so culling agrees with what is
 * projected.
 */
#include "platform/render/gpu/view.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace holdout {

Frustum::Frustum(const Mat4& viewProjection) {
    // Glm stores columns, so a row is gathered across them. A point is inside while its clip x, y
    // and z lie between -w and w, which gives two planes per axis.
    const auto row = [&](int index) {
        return glm::vec4{viewProjection[0][index], viewProjection[1][index], viewProjection[2][index],
                         viewProjection[3][index]};
    };
    for (int axis = 0; axis < 3; ++axis) {
        planes_[2 * axis] = row(3) + row(axis);
        planes_[2 * axis + 1] = row(3) - row(axis);
    }
}

bool Frustum::overlaps(const Bounds& bounds) const {
    for (const glm::vec4& plane : planes_) {
        const Vec3 normal{plane};
        // The planes are not normalised, but both sides of the test scale alike. A box just
        // outside an edge of the frustum may still pass.
        const float reach = glm::dot(glm::abs(normal), bounds.extents);
        if (glm::dot(normal, bounds.center) + plane.w < -reach) return false;
    }
    return true;
}

float View::distanceTo(const Bounds& bounds) const {
    const Vec3 outside = glm::max(glm::abs(eye - bounds.center) - bounds.extents, Vec3{0});
    return glm::length(outside);
}

Mat4 viewMatrix(const Vec3& position, const Quat& rotation) {
    // The conjugate is the inverse only of a unit quaternion.
    const Quat inverse = glm::conjugate(rotation);
    Mat4 matrix = glm::mat4_cast(inverse);
    matrix[3] = glm::vec4{inverse * -position, 1};
    return matrix;
}

View cameraView(const Camera& camera, IVec2 pixels, float farthest) {
    const Vec2 size = glm::max(Vec2{pixels}, Vec2{1});
    const float focal = size.y / 2 / std::tan(glm::radians(camera.fieldOfView) / 2);
    const float near = camera.nearPlane;
    // Keeps far apart from a positive near, so that the divisions below stay finite.
    const float far = std::max(std::min(camera.farPlane, farthest), near * 2);

    // Like `Camera::toScreen`: the forward direction falls on `center`, and screen y runs down.
    Mat4 projection{0};
    projection[0][0] = 2 * focal / size.x;
    projection[1][1] = 2 * focal / size.y;
    projection[2][0] = 2 * camera.center.x - 1;
    projection[2][1] = 1 - 2 * camera.center.y;
    projection[2][2] = (far + near) / (far - near);
    projection[3][2] = -2 * far * near / (far - near);
    // Makes w the depth along z. After the division, near falls on -1 and far on 1.
    projection[2][3] = 1;

    const Object& eye = camera.object();
    return {projection * viewMatrix(eye.position(), eye.rotation()), eye.position(), focal, true,
            eye.rotation()};
}

View parallelView(const Vec3& center, const Quat& rotation, const Vec3& halfSize, float texelsAcross) {
    Mat4 projection{1};
    for (int axis = 0; axis < 3; ++axis) projection[axis][axis] = 1 / halfSize[axis];
    // 1024 texels over a half width of 16 metres give 32 texels per metre.
    return {projection * viewMatrix(center, rotation), center, texelsAcross / (2 * halfSize.x), false,
            rotation};
}

}  // namespace holdout
