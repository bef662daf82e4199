#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/simulation/contact_events.h"
#include "platform/scene/ref.h"

class btPersistentManifold;

namespace holdout {

class BulletWorld;
class Collider;
class Occupant;

/// Finds what touches after a step and, by comparing that with the step before, raises the contact events.
class ContactTracker {
public:
    void update(BulletWorld& world);

private:
    struct Contact {
        std::uint64_t key = 0;  ///< The same from step to step, and the order of the events.
        bool isOverlap = false;
        Ref<Collider> first;
        Ref<Collider> second;
        Vec3 point{0};
        Vec3 normal{0};  ///< Toward the first.
    };

    void noteCollisions(const btPersistentManifold& manifold);
    void noteOverlaps(const Occupant& first, const Occupant& second);
    void note(Collider& first, Collider& second, const Vec3& point, const Vec3& normal);
    void raiseEvents() const;
    static void raise(ContactEvent event, const Contact& contact);

    std::vector<Contact> current_;
    std::vector<Contact> previous_;
};

}  // namespace holdout
