/*
 * Converts vectors and rotations to and from Bullet's types, and declares the shape builder and
 * the overlap test that use them.
 */
#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <memory>

#include "platform/physics/shape.h"

namespace holdout {

inline btVector3 toBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform toBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), toBullet(position));
}

inline Vec3 fromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// Our quaternion takes w first and Bullet's takes it last, so the order differs from that in
// toBullet.
inline Quat fromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

/// The form alone: Bullet keeps the place apart.
std::unique_ptr<btConvexShape> makeBulletShape(const Shape& shape);

// Both shapes must be given in the same space, as Shape::placed leaves them.
bool overlap(const Shape& first, const Shape& second);

}  // namespace holdout
