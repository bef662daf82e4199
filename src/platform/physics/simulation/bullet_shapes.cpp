/*
 * Builds Bullet's counterpart of a shape and uses it to test two shapes for overlap. The test
 * compares bounding boxes first, and only pairs that pass cost two temporary shapes and a run of
 * the solver.
 */
#include "platform/physics/simulation/bullet_shapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace holdout {
namespace {

constexpr float thinnestHalf = 0.005F;  // m; Bullet divides by the size

bool boundsOverlap(const Bounds& first, const Bounds& second) {
    const Vec3 gap = glm::abs(first.center - second.center) - first.extents - second.extents;
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

}  // namespace

std::unique_ptr<btConvexShape> makeBulletShape(const Shape& shape) {
    const Vec3 half = glm::max(shape.halfSize, thinnestHalf);
    switch (shape.kind) {
        case Shape::Kind::Sphere:
            return std::make_unique<btSphereShape>(half.x);
        case Shape::Kind::Capsule:
            // Bullet wants the distance between the centres of the round ends: radius 0.5 and half
            // height 1 give 1, for a capsule 2 m tall.
            return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
        case Shape::Kind::Cylinder:
            return std::make_unique<btCylinderShape>(toBullet(half));
        default:
            return std::make_unique<btBoxShape>(toBullet(half));
    }
}

bool overlap(const Shape& first, const Shape& second) {
    if (!boundsOverlap(first.bounds(), second.bounds())) return false;
    const auto a = makeBulletShape(first);
    const auto b = makeBulletShape(second);
    // The solver measures between the cores, which lie a margin inside the surfaces.
    btGjkEpaSolver2::sResults result;
    // Places are taken relative to the first shape, which keeps the numbers small far from the
    // world's origin.
    const bool coresApart = btGjkEpaSolver2::Distance(a.get(), toBullet(Vec3(0), first.rotation), b.get(),
                                                      toBullet(second.center - first.center, second.rotation),
                                                      toBullet(worldUp), result);
    // The solver returns false when even the cores meet. A sphere's core is its centre, so radii
    // 0.5 and 0.3 overlap at a distance of 0.7; exact touching counts too.
    return !coresApart || result.distance <= a->getMargin() + b->getMargin();
}

}  // namespace holdout
