#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/core/maths.h"
#include "platform/scene/layers.h"

namespace holdout {

/// Bullet's broadphase, with one more tree of bounding boxes for each layer, kept in step with its own. A
/// query walks only the trees of the layers it asks for, so a sight line through a crowd on another layer
/// costs nothing for the crowd.
class LayeredBroadphase : public btDbvtBroadphase {
public:
    using Visit = std::function<void(const btBroadphaseProxy&)>;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;

    /// Visits once each proxy with a layer among `layers` whose bounding box meets the box. A visit must not
    /// start another search.
    void visitBox(const btVector3& low, const btVector3& high, LayerMask layers, const Visit& visit);
    /// Visits once each proxy with a layer among `layers` whose bounding box a sphere of `radius` moving
    /// `length` along the ray might touch.
    void visitAlong(const Ray& ray, float radius, float length, LayerMask layers, const Visit& visit);

private:
    struct Leaf {
        int layer;
        btDbvtNode* node;
    };

    std::array<btDbvt, layer::count> trees_;
    std::unordered_map<const btBroadphaseProxy*, std::vector<Leaf>> leaves_;
    btAlignedObjectArray<const btDbvtNode*> stack_;
};

}  // namespace holdout
