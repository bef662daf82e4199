/*
 * Makes the physics components known to the registry by name; Collider and RoundCollider are left
 * out, being bases that cannot be created on their own.
 */
#include "platform/physics/registration.h"

#include "platform/physics/colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "platform/scene/registry.h"

namespace holdout {

void registerPhysicsComponents(Registry& registry) {
    registry.add<BoxCollider>("BoxCollider");
    registry.add<CapsuleCollider>("CapsuleCollider");
    registry.add<CompoundCollider>("CompoundCollider");
    registry.add<CylinderCollider>("CylinderCollider");
    registry.add<RigidBody>("RigidBody");
    registry.add<SphereCollider>("SphereCollider");
    registry.add<WheelCollider>("WheelCollider");
}

}  // namespace holdout
