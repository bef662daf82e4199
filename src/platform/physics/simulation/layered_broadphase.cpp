/*
 * Adds to Bullet's broadphase one tree per layer and searches only those a query names. A proxy
 * gets a leaf in the tree of each of its layers, and leaves_ remembers them so that later moves
 * and removal reach the same trees. Both searches share one stack, so they cannot be nested, and
 * one visitor, which keeps a proxy with several layers from being reported twice.
 */
#include "platform/physics/simulation/layered_broadphase.h"

#include <bit>

#include "platform/physics/simulation/bullet_shapes.h"

namespace holdout {
namespace {

/// How far a leaf reaches past its box, so that a body moving a little stays in its place in the tree.
constexpr btScalar leafMargin = 0.5F;  // m

/// Hands each proxy that a tree's search finds to the visit, unless a tree searched before it holds it too.
struct LeafVisitor : btDbvt::ICollide {
    LeafVisitor(int layer, std::uint32_t wanted, const LayeredBroadphase::Visit& visit)
        : layer(layer), wanted(wanted), visit(visit) {}

    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        const auto& proxy = *static_cast<const btBroadphaseProxy*>(leaf->data);
        const auto layers = static_cast<std::uint32_t>(proxy.m_collisionFilterGroup) & wanted;
        // Only the tree of the proxy's lowest wanted layer reports it. With layers 2 and 5 both
        // wanted, tree 2 does and tree 5 stays silent; if just 5 is wanted, the mask has removed 2
        // and tree 5 reports it.
        if (std::countr_zero(layers) == layer) visit(proxy);
    }

    int layer;
    std::uint32_t wanted;
    const LayeredBroadphase::Visit& visit;
};

btDbvtVolume boxOf(const btVector3& low, const btVector3& high) {
    return btDbvtVolume::FromMM(low, high);
}

}  // namespace

btBroadphaseProxy* LayeredBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                  int shapeType, void* userPtr, int collisionFilterGroup,
                                                  int collisionFilterMask, btDispatcher* dispatcher) {
    btBroadphaseProxy* proxy = btDbvtBroadphase::createProxy(
        aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask, dispatcher);
    // The filter group is read as a mask of layers. It is read only here, so a proxy whose layers
    // change has to be destroyed and created again.
    const LayerMask layers{static_cast<std::uint32_t>(collisionFilterGroup)};
    std::vector<Leaf>& leaves = leaves_[proxy];
    for (int each = 0; each < layer::count; ++each) {
        if (!layers.contains(each)) continue;
        btDbvtVolume volume = boxOf(aabbMin, aabbMax);
        volume.Expand(btVector3(leafMargin, leafMargin, leafMargin));
        leaves.push_back({each, trees_[static_cast<std::size_t>(each)].insert(volume, proxy)});
    }
    return proxy;
}

void LayeredBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    if (const auto found = leaves_.find(proxy); found != leaves_.end()) {
        // The leaves go first, as they point to the proxy that the base class is about to free.
        for (const Leaf& leaf : found->second) trees_[static_cast<std::size_t>(leaf.layer)].remove(leaf.node);
        leaves_.erase(found);
    }
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void LayeredBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                                btDispatcher* dispatcher) {
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    const auto found = leaves_.find(proxy);
    if (found == leaves_.end()) return;
    for (const Leaf& leaf : found->second) {
        // The same volume for each of its trees, so that every tree finds it in the same searches.
        btDbvtVolume volume = boxOf(aabbMin, aabbMax);
        // A leaf stays put while its padded box still contains the new one: 0 to 1 m is stored as
        // -0.5 to 1.5, so a move to 0.4 to 1.4 changes nothing. Otherwise update pads the volume
        // it is given in place, hence a fresh one for each tree.
        trees_[static_cast<std::size_t>(leaf.layer)].update(leaf.node, volume, leafMargin);
    }
}

void LayeredBroadphase::visitBox(const btVector3& low, const btVector3& high, LayerMask layers,
                                 const Visit& visit) {
    const btDbvtVolume area = boxOf(low, high);
    for (int each = 0; each < layer::count; ++each) {
        const btDbvt& tree = trees_[static_cast<std::size_t>(each)];
        if (!layers.contains(each) || tree.m_root == nullptr) continue;
        LeafVisitor visitor(each, layers.bits, visit);
        tree.collideTVNoStackAlloc(tree.m_root, area, stack_, visitor);
    }
}

void LayeredBroadphase::visitAlong(const Ray& ray, float radius, float length, LayerMask layers,
                                   const Visit& visit) {
    btVector3 inverse;
    unsigned int signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        // An axis the ray does not move along gets a huge value instead of a division by zero.
        // Straight down gives -1 for y and signs of 0, 1, 0.
        inverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        signs[axis] = inverse[axis] < 0 ? 1 : 0;
    }
    const btVector3 from = toBullet(ray.origin);
    const btVector3 to = toBullet(ray.at(length));
    const btVector3 reach = toBullet(Vec3(radius));
    for (int each = 0; each < layer::count; ++each) {
        const btDbvt& tree = trees_[static_cast<std::size_t>(each)];
        if (!layers.contains(each) || tree.m_root == nullptr) continue;
        LeafVisitor visitor(each, layers.bits, visit);
        // Growing each box by the radius lets a plain ray search stand in for a moving sphere. The
        // corners are cut square, so a visited proxy may still be missed by the sphere.
        tree.rayTestInternal(tree.m_root, from, to, inverse, signs, length, -reach, reach, stack_, visitor);
    }
}

}  // namespace holdout
