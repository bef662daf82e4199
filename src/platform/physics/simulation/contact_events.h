#pragma once

#include "platform/core/maths.h"

namespace holdout {

class Object;
class RigidBody;

enum class ContactEvent { Enter, Exit, Begin, Stay };

/// One side of a contact: the object of the collider, and the body that it belongs to.
struct ContactParty {
    Object& object;
    RigidBody* body;
    Vec3 velocity{0};  ///< m/s of the body as it met the other, before the contact slowed it.
};

/// Tells the listeners of both sides, those of `first` first. `normal` points toward `first`.
void announce(ContactEvent event, const ContactParty& first, const ContactParty& second, const Vec3& point,
              const Vec3& normal);

}  // namespace holdout
