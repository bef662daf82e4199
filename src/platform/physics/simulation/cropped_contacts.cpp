/*
 * Hands Bullet's narrow phase the two bodies of a pair, each wrapped with a shape and a transform
 * of its own. A Side works out from the other body's bounding box whether and where to crop, and
 * leaves the collision object itself unchanged. The wrappers only borrow from the sides, so both
 * must live until processCollision returns.
 */
#include "platform/physics/simulation/cropped_contacts.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <optional>

namespace holdout {
namespace {

constexpr float largeBox = 4;    // m from the centre to a corner
constexpr float keptAround = 1;  // m beyond the other body, so that it never meets a cut edge

/// One side of a pair as the contact solver is to see it.
class Side {
public:
    Side(const btBroadphaseProxy& own, const btBroadphaseProxy& other)
        : object_(*static_cast<const btCollisionObject*>(own.m_clientObject)),
          transform_(object_.getWorldTransform()) {
        const btCollisionShape& shape = *object_.getCollisionShape();
        // Only static boxes qualify. With half extents of 50, 0.5 and 50 m the corner lies 70.7 m
        // out and the box is cropped; a cube with half extents of 2 m reaches 3.46 m and stays
        // whole.
        if (!object_.isStaticObject() || shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return;
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        if (half.length() > largeBox) crop(half, other);
    }

    const btCollisionObject& object() const { return object_; }
    btCollisionObjectWrapper wrapped() const {
        return {nullptr, cropped_ ? &*cropped_ : object_.getCollisionShape(), &object_, transform_, -1, -1};
    }

private:
    void crop(const btVector3& half, const btBroadphaseProxy& other) {
        const float reach = other.m_aabbMin.distance(other.m_aabbMax) / 2 + keptAround;
        const btVector3 around(reach, reach, reach);
        btVector3 nearest = transform_.invXform((other.m_aabbMin + other.m_aabbMax) / 2);
        // Clamped into the box first, so that what is kept has some thickness even when the other
        // body's centre lies outside. With a half extent of 50 and a reach of 3, a centre at 60
        // keeps 47 to 50.
        nearest.setMax(-half);
        nearest.setMin(half);
        btVector3 low = nearest - around;
        btVector3 high = nearest + around;
        low.setMax(-half);
        high.setMin(half);
        cropped_.emplace((high - low) / 2);
        transform_.setOrigin(transform_((low + high) / 2));
    }

    const btCollisionObject& object_;
    btTransform transform_;
    std::optional<btBoxShape> cropped_;
};

}  // namespace

void findCroppedContacts(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                         const btDispatcherInfo& info) {
    const Side first(*pair.m_pProxy0, *pair.m_pProxy1);
    const Side second(*pair.m_pProxy1, *pair.m_pProxy0);
    if (!dispatcher.needsCollision(&first.object(), &second.object())) return;

    const btCollisionObjectWrapper a = first.wrapped();
    const btCollisionObjectWrapper b = second.wrapped();
    if (pair.m_algorithm == nullptr) {
        pair.m_algorithm = dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    }
    // The wrappers still name the real objects, so contact points are stored relative to those and
    // not to the cropped box.
    btManifoldResult result(&a, &b);
    pair.m_algorithm->processCollision(&a, &b, info, &result);
}

}  // namespace holdout
