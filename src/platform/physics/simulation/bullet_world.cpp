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

template <class Function>
void searchBox(btBroadphaseInterface& tree, const btVector3& low, const btVector3& high, Function function) {
    ProxyVisitor<btBroadphaseAabbCallback, Function> visitor(std::move(function));
    tree.aabbTest(low, high, visitor);
}

template <class Function>
void searchAlong(btBroadphaseInterface& tree, const Ray& ray, float radius, float length, Function function) {
    ProxyVisitor<btBroadphaseRayCallback, Function> visitor(std::move(function));
    for (int axis = 0; axis < 3; ++axis) {
        const float inverse = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        visitor.m_rayDirectionInverse[axis] = inverse;
        visitor.m_signs[axis] = inverse < 0 ? 1 : 0;
    }
    visitor.m_lambda_max = length;
    const btVector3 reach = toBullet(Vec3(radius));
    tree.rayTest(toBullet(ray.origin), toBullet(ray.at(length)), visitor, -reach, reach);
}

}  // namespace

BulletWorld::BulletWorld()
    : configuration_(smallPools()),
      dispatcher_(configuration_, *this),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter_);
    // Several points at once, or a drum or a capsule would land on one point and be flung off spinning.
    configuration_.setConvexConvexMultipointIterations();
    dispatcher_.setNearCallback(findCroppedContacts);
    world_.setGravity(toBullet(Physics::gravity));
    world_.setForceUpdateAllAabbs(false);
}

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first,
                                                      btBroadphaseProxy* second) const {
    const Occupant& a = Occupant::behind(*first);
    const Occupant& b = Occupant::behind(*second);
    if (!a.isTrigger() && !b.isTrigger()) {
        return (a.motion() == Motion::Simulated || b.motion() == Motion::Simulated) &&
               solidPartners(a.layer()).contains(b.layer());
    }
    if (a.motion() == Motion::Scenery && b.motion() == Motion::Scenery) return false;
    return (a.isTrigger() && triggerNotices(a.layer(), b.layer())) ||
           (b.isTrigger() && triggerNotices(b.layer(), a.layer()));
}

bool BulletWorld::Dispatcher::needsCollision(const btCollisionObject* first,
                                             const btCollisionObject* second) {
    // Bodies held together by a joint never meet.
    return (first->isActive() || second->isActive()) && first->checkCollideWith(second) &&
           world.collide(Occupant::behind(*first), Occupant::behind(*second));
}

void BulletWorld::add(btCollisionObject& object, LayerMask layers) {
    // The filter group carries the layers, so that a search can pass the object by without reading it.
    world_.addCollisionObject(&object, static_cast<int>(layers.bits), -1);
    enlist(object, layers);
}

void BulletWorld::add(btRigidBody& body, LayerMask layers) {
    world_.addRigidBody(&body, static_cast<int>(layers.bits), -1);
    enlist(body, layers);
}

void BulletWorld::enlist(btCollisionObject& object, LayerMask layers) {
    ++objectCount_;
    for (int each = 0; each < layer::count; ++each) {
        if (layers.contains(each)) byLayer_[static_cast<std::size_t>(each)].push_back(&object);
    }
}

std::size_t BulletWorld::countOn(LayerMask layers) const {
    std::size_t count = 0;
    for (int each = 0; each < layer::count; ++each) {
        if (layers.contains(each)) count += byLayer_[static_cast<std::size_t>(each)].size();
    }
    return count;
}

void BulletWorld::remove(btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (proxy == nullptr) return;
    for (auto& listed : byLayer_) {
        if (const auto found = std::ranges::find(listed, &object); found != listed.end()) {
            *found = listed.back();
            listed.pop_back();
        }
    }
    --objectCount_;
    const Occupant& leaving = Occupant::behind(object);
    searchBox(broadphase_, proxy->m_aabbMin, proxy->m_aabbMax, [&](const btBroadphaseProxy& near) {
        const auto& neighbour = *static_cast<const btCollisionObject*>(near.m_clientObject);
        if (solidPartners(leaving.layer()).contains(Occupant::behind(neighbour).layer()))
            neighbour.activate();
    });
    world_.removeCollisionObject(&object);
}

void BulletWorld::ignoreCollisions(Object& first, Object& second, bool ignore) {
    std::erase_if(ignored_, [&](const auto& pair) {
        const auto& [a, b] = pair;
        return !a || !b || (a == &first && b == &second) || (a == &second && b == &first);
    });
    if (!ignore) return;
    ignored_.emplace_back(first, second);
    forgetContactsWithin(first);
}

void BulletWorld::forgetContactsWithin(const Object& object) {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        if (Occupant::behind(*manifold.getBody0()).object().isWithin(object) ||
            Occupant::behind(*manifold.getBody1()).object().isWithin(object)) {
            manifold.clearManifold();
        }
    }
}

bool BulletWorld::ignores(const Occupant& first, const Occupant& second) const {
    return std::ranges::any_of(ignored_, [&](const auto& pair) {
        const auto& [a, b] = pair;
        if (!a || !b) return false;
        return (first.object().isWithin(*a) && second.object().isWithin(*b)) ||
               (first.object().isWithin(*b) && second.object().isWithin(*a));
    });
}

bool BulletWorld::collide(const Occupant& first, const Occupant& second) const {
    return !first.isTrigger() && !second.isTrigger() &&
           solidPartners(first.layer()).contains(second.layer()) && !ignores(first, second);
}

void BulletWorld::visitWithin(const Bounds& area, LayerMask layers, const Visit& visit) {
    // A few objects on the layers wanted are quicker to try one by one than the tree of all.
    constexpr std::size_t treeShare = 4;
    if (countOn(layers) * treeShare < objectCount_) {
        const btVector3 low = toBullet(area.center - area.extents);
        const btVector3 high = toBullet(area.center + area.extents);
        for (int each = 0; each < layer::count; ++each) {
            if (!layers.contains(each)) continue;
            for (btCollisionObject* object : byLayer_[static_cast<std::size_t>(each)]) {
                const btBroadphaseProxy& proxy = *object->getBroadphaseHandle();
                if (TestAabbAgainstAabb2(low, high, proxy.m_aabbMin, proxy.m_aabbMax))
                    visit(Occupant::behind(*object));
            }
        }
        return;
    }
    const auto wanted = static_cast<int>(layers.bits);
    searchBox(broadphase_, toBullet(area.center - area.extents), toBullet(area.center + area.extents),
              [&](const btBroadphaseProxy& proxy) {
                  if ((proxy.m_collisionFilterGroup & wanted) != 0) visit(Occupant::behind(proxy));
              });
}

std::optional<RayHit> BulletWorld::cast(const Ray& ray, float radius, float length, const Accept& accept,
                                        LayerMask layers) {
    std::optional<RayHit> nearest;
    const auto wanted = static_cast<int>(layers.bits);
    searchAlong(broadphase_, ray, radius, length, [&](const btBroadphaseProxy& proxy) {
        if ((proxy.m_collisionFilterGroup & wanted) == 0) return;
        const Occupant& occupant = Occupant::behind(proxy);
        for (const Occupant::Piece& piece : occupant.pieces()) {
            if (!accept(occupant, *piece.collider)) continue;
            if (const auto touch = occupant.worldShape(piece).cast(ray, radius, length)) {
                nearest = RayHit{piece.collider, touch->point, touch->normal, touch->distance};
                length = touch->distance;
            }
        }
    });
    return nearest;
}

}  // namespace holdout
