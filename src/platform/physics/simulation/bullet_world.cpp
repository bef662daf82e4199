/*
 * Sets up Bullet's world, decides which occupants may meet, and answers searches. A pair passes
 * PairFilter to get into Bullet's list, then Dispatcher::needsCollision to get contact points;
 * trigger pairs pass the first and are stopped at the second. Searches skip these rules and go to
 * the broadphase with a layer mask, matched against the layers given to add. The ignored pairs
 * come in only at the second stage, through collide.
 */
#include "platform/physics/simulation/bullet_world.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/layer_table.h"
#include "platform/physics/physics.h"
#include "platform/physics/simulation/cropped_contacts.h"

namespace holdout {
namespace {

using Motion = Occupant::Motion;

/// Bullet's pools grow on demand; its defaults would cost every scene several megabytes up front.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 512;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return pools;
}

/// Hands each proxy that a search finds to a function.
template <class Search, class Function>
struct ProxyVisitor : Search {
    explicit ProxyVisitor(Function function) : function(std::move(function)) {}
    bool process(const btBroadphaseProxy* proxy) override {
        function(*proxy);
        return true;
    }

    Function function;
};

// Finds by bounding box alone, so the function may also get proxies whose shapes do not touch the
// area.
template <class Function>
void searchBox(btBroadphaseInterface& tree, const btVector3& low, const btVector3& high, Function function) {
    ProxyVisitor<btBroadphaseAabbCallback, Function> visitor(std::move(function));
    tree.aabbTest(low, high, visitor);
}

}  // namespace

// The dispatcher receives this world while the members after it are not yet built, so its
// constructor may only keep the reference.
BulletWorld::BulletWorld()
    : configuration_(smallPools()),
      dispatcher_(configuration_, *this),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    // This callback replaces Bullet's own test of group against mask, which leaves the group free
    // to carry layers.
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter_);
    // A moving box reaches half its size ahead, so that a walking crowd seldom has its leaves rebuilt.
    broadphase_.setVelocityPrediction(1);
    // Several points at once, or a drum or a capsule would land on one point and be flung off spinning.
    configuration_.setConvexConvexMultipointIterations();
    dispatcher_.setNearCallback(findCroppedContacts);
    world_.setGravity(toBullet(Physics::gravity));
    // A step now refreshes the boxes of active objects alone; whoever moves an inactive one has to
    // update its box.
    world_.setForceUpdateAllAabbs(false);
}

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first,
                                                      btBroadphaseProxy* second) const {
    const Occupant& a = Occupant::behind(*first);
    const Occupant& b = Occupant::behind(*second);
    if (!a.isTrigger() && !b.isTrigger()) {
        // Two solids matter to each other only if the simulation can move at least one of them.
        // Scenery and carried occupants do not push each other.
        return (a.motion() == Motion::Simulated || b.motion() == Motion::Simulated) &&
               solidPartners(a.layer()).contains(b.layer());
    }
    if (a.motion() == Motion::Scenery && b.motion() == Motion::Scenery) return false;
    // It is enough that one side is a trigger that notices the other's layer.
    return (a.isTrigger() && triggerNotices(a.layer(), b.layer())) ||
           (b.isTrigger() && triggerNotices(b.layer(), a.layer()));
}

// The cheap tests come first, since collide may walk the whole list of ignored pairs. Two sleeping
// objects need no new contact points.
bool BulletWorld::Dispatcher::needsCollision(const btCollisionObject* first,
                                             const btCollisionObject* second) {
    // Bodies held together by a joint never meet.
    return (first->isActive() || second->isActive()) && first->checkCollideWith(second) &&
           world.collide(Occupant::behind(*first), Occupant::behind(*second));
}

void BulletWorld::add(btCollisionObject& object, LayerMask layers) {
    // The filter group carries the layers, so that a search can pass the object by without reading it.
    world_.addCollisionObject(&object, static_cast<int>(layers.bits), -1);
}

void BulletWorld::add(btRigidBody& body, LayerMask layers) {
    // Bullet also gives the body the world's gravity here, unless it is static, kinematic or
    // flagged against it, so gravity of its own has to be set afterwards.
    world_.addRigidBody(&body, static_cast<int>(layers.bits), -1);
}

void BulletWorld::remove(btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    // An object that is not in the world has no proxy, so removing it twice does nothing.
    if (proxy == nullptr) return;
    const Occupant& leaving = Occupant::behind(object);
    // This comes before the removal, which destroys the proxy and its box. A sleeping neighbour
    // left asleep would hang in the air without its support.
    searchBox(broadphase_, proxy->m_aabbMin, proxy->m_aabbMax, [&](const btBroadphaseProxy& near) {
        const auto& neighbour = *static_cast<const btCollisionObject*>(near.m_clientObject);
        if (solidPartners(leaving.layer()).contains(Occupant::behind(neighbour).layer()))
            neighbour.activate();
    });
    world_.removeCollisionObject(&object);
}

void BulletWorld::ignoreCollisions(Object& first, Object& second, bool ignore) {
    // Drops the pair in either order, along with entries that have lost an object. The list thus
    // never holds a pair twice, and ending an ignore needs nothing more.
    std::erase_if(ignored_, [&](const auto& pair) {
        const auto& [a, b] = pair;
        return !a || !b || (a == &first && b == &second) || (a == &second && b == &first);
    });
    if (!ignore) return;
    ignored_.emplace_back(first, second);
    // Contact points made before would go on pushing the two apart, as the pair is no longer
    // tested and its points not refreshed.
    forgetContactsWithin(first);
}

void BulletWorld::forgetContactsWithin(const Object& object) {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        if (Occupant::behind(*manifold.getBody0()).object().isWithin(object) ||
            Occupant::behind(*manifold.getBody1()).object().isWithin(object)) {
            // Only the points go; the manifold still belongs to its pair. Contacts with third
            // objects are cleared as well and return when the pair is next tested.
            manifold.clearManifold();
        }
    }
}

bool BulletWorld::ignores(const Occupant& first, const Occupant& second) const {
    return std::ranges::any_of(ignored_, [&](const auto& pair) {
        const auto& [a, b] = pair;
        if (!a || !b) return false;
        // An entry covers everything within its two objects, whichever way round they come.
        return (first.object().isWithin(*a) && second.object().isWithin(*b)) ||
               (first.object().isWithin(*b) && second.object().isWithin(*a));
    });
}

bool BulletWorld::collide(const Occupant& first, const Occupant& second) const {
    return !first.isTrigger() && !second.isTrigger() &&
           solidPartners(first.layer()).contains(second.layer()) && !ignores(first, second);
}

void BulletWorld::visitWithin(const Bounds& area, LayerMask layers, const Visit& visit) {
    broadphase_.visitBox(toBullet(area.center - area.extents), toBullet(area.center + area.extents), layers,
                         [&](const btBroadphaseProxy& proxy) { visit(Occupant::behind(proxy)); });
}

std::optional<RayHit> BulletWorld::cast(const Ray& ray, float radius, float length, const Accept& accept,
                                        LayerMask layers) {
    std::optional<RayHit> nearest;
    broadphase_.visitAlong(ray, radius, length, layers, [&](const btBroadphaseProxy& proxy) {
        const Occupant& occupant = Occupant::behind(proxy);
        for (const Occupant::Piece& piece : occupant.pieces()) {
            // The mask speaks for a whole occupant, so each piece still has to be accepted by
            // itself.
            if (!accept(occupant, *piece.collider)) continue;
            if (const auto touch = occupant.worldShape(piece).cast(ray, radius, length)) {
                nearest = RayHit{piece.collider, touch->point, touch->normal, touch->distance};
                // Shortening the cast makes any later touch at least as near, so it can replace
                // the last without comparing: after a hit at 6 m, one at 9 m is refused and one at
                // 4 m wins.
                length = touch->distance;
            }
        }
    });
    return nearest;
}

}  // namespace holdout
