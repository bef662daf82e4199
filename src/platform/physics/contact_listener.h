#pragma once

#include "platform/core/maths.h"

namespace holdout {

class Object;
class RigidBody;

/// Two solids touching, as one of them sees it.
struct Collision {
    Object& other;         ///< The object of the other collider.
    RigidBody* otherBody;  ///< The body that this collider belongs to; null for scenery.
    Vec3 point;
    Vec3 normal;  ///< Out of the other, toward the listener.
    /// m/s of the other body as it struck, before the step that brought them together slowed it; zero for
    /// scenery.
    Vec3 otherVelocity{0};
};

/// A second base for a component that wants to hear of contacts. It hears, while it is running, about the
/// colliders of its own object and about all the colliders of a rigid body on that object.
///
/// The calls come after each physics step, in an order that is the same in every run. A call may switch off
/// or destroy anything; what is switched off or doomed by then enters and hits nothing more.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    /// Both sides hear it when a trigger and another collider, trigger or not, begin to overlap. At least one
    /// of the two must belong to a rigid body.
    virtual void onTriggerEnter(Object& /*other*/) {}
    /// Also when the other is switched off, but not once it is gone.
    virtual void onTriggerExit(Object& /*other*/) {}

    /// At least one of the two must belong to a rigid body that is not kinematic.
    virtual void onCollisionBegin(const Collision& /*collision*/) {}
    /// Every later step of the collision.
    virtual void onCollisionStay(const Collision& /*collision*/) {}
};

}  // namespace holdout
