#pragma once

#include <btBulletDynamicsCommon.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/physics/query.h"
#include "platform/physics/simulation/bullet_shapes.h"
#include "platform/physics/simulation/layered_broadphase.h"
#include "platform/physics/simulation/occupant.h"

namespace holdout {

/// Bullet's world, with our rules for what may meet and searches through its tree of bounding boxes.
class BulletWorld {
public:
    using Visit = std::function<void(Occupant&)>;
    using Accept = std::function<bool(const Occupant&, const Collider&)>;

    BulletWorld();

    btDiscreteDynamicsWorld& bullet() { return world_; }

    /// Puts an occupant's object in, with the layers of its pieces.
    void add(btCollisionObject& object, LayerMask layers);
    void add(btRigidBody& body, LayerMask layers);
    /// Takes the object out and wakes what may have rested on it.
    void remove(btCollisionObject& object);

    void ignoreCollisions(Object& first, Object& second, bool ignore);
    bool ignores(const Occupant& first, const Occupant& second) const;
    /// Whether two occupants, neither of them a trigger, keep each other out.
    bool collide(const Occupant& first, const Occupant& second) const;

    /// Visits once each occupant whose bounding box reaches into the area and that may have a piece on one of
    /// `layers`; those on other layers are never looked at.
    void visitWithin(const Bounds& area, LayerMask layers, const Visit& visit);
    /// Considers only what may have a piece on one of `layers`, and looks at nothing else.
    std::optional<RayHit> cast(const Ray& ray, float radius, float length, const Accept& accept,
                               LayerMask layers = LayerMask::all());

private:
    /// Keeps pairs that can never matter out of Bullet's list.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    /// Makes contact points only for pairs that collide. Triggers are tested after the step.
    struct Dispatcher : btCollisionDispatcher {
        Dispatcher(btCollisionConfiguration& configuration, const BulletWorld& world)
            : btCollisionDispatcher(&configuration), world(world) {}
        bool needsCollision(const btCollisionObject* first, const btCollisionObject* second) override;

        const BulletWorld& world;
    };

    void forgetContactsWithin(const Object& object);

    PairFilter pairFilter_;
    btDefaultCollisionConfiguration configuration_;
    Dispatcher dispatcher_;
    LayeredBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::pair<Ref<Object>, Ref<Object>>> ignored_;
};

}  // namespace holdout
