#pragma once

#include <array>

#include "platform/core/maths.h"
#include "platform/render/transform.h"

namespace holdout {

class Camera;

/// The space that a view takes in, as six planes that face inward.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    bool overlaps(const Bounds& bounds) const;

private:
    std::array<glm::vec4, 6> planes_;
};

/// Where the scene is seen from, and how.
struct View {
    Mat4 viewProjection{1};
    Vec3 eye{0};
    /// Pixels (or shadow texels) that one metre covers at a distance of one metre, or everywhere for a view
    /// without perspective.
    float focalLength = 1;
    bool hasPerspective = true;
    /// Its x is the screen's right, its y the screen's up and its z the way it looks.
    Quat rotation = noRotation;

    Frustum frustum() const { return Frustum(viewProjection); }
    /// How far the box is from the eye: 0 if the eye is inside it.
    float distanceTo(const Bounds& bounds) const;
};

/// From a point and a rotation: x right, y up, z forward.
Mat4 viewMatrix(const Vec3& position, const Quat& rotation);

/// Through a camera, onto a screen of that many pixels, out to `farthest` metres at most.
View cameraView(const Camera& camera, IVec2 pixels, float farthest);

/// Seen along `rotation`'s forward direction without perspective, from a box of that half size around
/// `center`.
View parallelView(const Vec3& center, const Quat& rotation, const Vec3& halfSize, float texelsAcross);

}  // namespace holdout
