/*
 * Places convex solids in the world and measures them there. Shape::placed turns a shape given in
 * an object's space into a world one and settles the sizes of the round kinds, which the bounds
 * and the queries rely on. closestPoint and cast both move into the shape's own frame, leave the
 * differences between the kinds to closestLocalPoint, and turn the result back.
 */
#include "platform/physics/shape.h"

#include <algorithm>
#include <numbers>

#include "platform/scene/object.h"

namespace holdout {
namespace {

constexpr float touchingGap = 0.0005F;  // m
constexpr int maxCastSteps = 24;

Vec3 limited(const Vec3& vector, float maxLength) {
    const float length = glm::length(vector);
    // With a limit of 0 or more, a zero vector never reaches the division.
    return length > maxLength ? vector * (maxLength / length) : vector;
}

/// In the shape's own space.
Vec3 closestLocalPoint(const Shape& shape, const Vec3& point) {
    const Vec3& half = shape.halfSize;
    if (shape.kind == Shape::Kind::Box) return glm::clamp(point, -half, half);
    if (shape.kind == Shape::Kind::Cylinder) {
        return limited(flattened(point), half.x) + worldUp * std::clamp(point.y, -half.y, half.y);
    }
    // The core is the segment that a capsule's round ends are centred on; for a sphere it shrinks
    // to the centre.
    const float halfCore = std::max(half.y - half.x, 0.0F);
    const Vec3 core = worldUp * std::clamp(point.y, -halfCore, halfCore);
    return core + limited(point - core, half.x);
}

/// Half the size of the axis-aligned box around a turned one.
Vec3 turnedExtents(const Quat& rotation, const Vec3& half) {
    return glm::abs(rotation * worldRight) * half.x + glm::abs(rotation * worldUp) * half.y +
           glm::abs(rotation * worldForward) * half.z;
}

}  // namespace

Shape Shape::placed(const Pose& pose) const {
    Vec3 half = halfSize;
    if (pose.scale != Vec3(1)) {
        // Each axis is stretched by the scale along the way it points: under a scale of (2, 1, 1),
        // a shape turned a quarter about z has its y half doubled, not its x.
        half *= Vec3(glm::length(pose.scale * (rotation * worldRight)),
                     glm::length(pose.scale * (rotation * worldUp)),
                     glm::length(pose.scale * (rotation * worldForward)));
    }
    if (kind != Kind::Box) half.x = half.z = std::max(half.x, half.z);
    if (kind == Kind::Sphere) half = Vec3(std::max(half.x, half.y));
    // bounds subtracts the radius from the half height, so that must not come out negative.
    if (kind == Kind::Capsule) half.y = std::max(half.x, half.y);
    return {kind, pose.position + pose.rotation * (pose.scale * center), pose.rotation * rotation, half};
}

Vec3 Shape::closestPoint(const Vec3& point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    return point + rotation * (closestLocalPoint(*this, local) - local);
}

// A convex solid lies wholly behind the plane at its closest point, so the sphere can jump to that plane. One
// method serves every kind, and unlike a general solver it stays exact on a floor a hundred metres wide.
std::optional<Shape::Touch> Shape::cast(const Ray& ray, float radius, float length) const {
    const Quat toLocal = glm::conjugate(rotation);
    const Ray local{toLocal * (ray.origin - center), toLocal * ray.direction};
    float travelled = 0;
    Vec3 normal{0};
    for (int step = 0; step < maxCastSteps; ++step) {
        const Vec3 position = local.at(travelled);
        const Vec3 closest = closestLocalPoint(*this, position);
        const float distance = glm::distance(position, closest);
        // A ray ends on the surface itself, where no direction is left to measure, so the normal
        // of the step before stays.
        if (distance > touchingGap) normal = (position - closest) / distance;
        const float gap = distance - radius;
        // A sphere that starts just in contact passes this test: it touches at about 0 when moving
        // in, and not at all when sliding along.
        if (step == 0 && (gap < -touchingGap || distance <= touchingGap)) return {};
        if (step > 0 && gap <= touchingGap) {
            return Touch{travelled, center + rotation * closest, rotation * normal};
        }

        const float approach = -glm::dot(normal, local.direction);
        if (approach <= 0) return {};
        // The gap is measured along the normal: 2 m of gap at an approach of 0.5 takes 4 m of
        // travel. This needs a ray direction of unit length.
        travelled += std::max(gap, 0.0F) / approach;
        if (travelled > length) return {};
    }
    return {};
}

Bounds Shape::bounds() const {
    if (kind == Kind::Box || kind == Kind::Cylinder) return {center, turnedExtents(rotation, halfSize)};
    return {center, glm::abs(rotation * worldUp) * (halfSize.y - halfSize.x) + halfSize.x};
}

float Shape::volume() const {
    if (kind == Kind::Box) return 8 * halfSize.x * halfSize.y * halfSize.z;
    const float disc = std::numbers::pi_v<float> * halfSize.x * halfSize.x;
    // Two round ends fill 2/3 of the cylinder around them. With radius and half height 1, the
    // height 2 - 2/3 leaves 4/3 pi, a sphere.
    const float lostToRoundEnds = kind == Kind::Cylinder ? 0 : halfSize.x * 2 / 3;
    return disc * (2 * halfSize.y - lostToRoundEnds);
}

Bounds enclosing(const Bounds& first, const Bounds& second) {
    const Vec3 low = glm::min(first.center - first.extents, second.center - second.extents);
    const Vec3 high = glm::max(first.center + first.extents, second.center + second.extents);
    return {(low + high) / 2.0F, (high - low) / 2.0F};
}

}  // namespace holdout
