/*
 * Passes one contact event to the listeners of both sides. announce swaps the roles for each side,
 * tellParty picks the objects to ask, and tellListenersOn finds the running listeners among their
 * components, for which tell chooses the method.
 */
#include "platform/physics/simulation/contact_events.h"

#include "platform/physics/contact_listener.h"
#include "platform/physics/rigid_body.h"

namespace holdout {
namespace {

void tell(ContactListener& listener, ContactEvent event, const Collision& collision) {
    switch (event) {
        case ContactEvent::Enter:
            return listener.onTriggerEnter(collision.other);
        case ContactEvent::Exit:
            return listener.onTriggerExit(collision.other);
        case ContactEvent::Begin:
            return listener.onCollisionBegin(collision);
        case ContactEvent::Stay:
            return listener.onCollisionStay(collision);
    }
}

void tellListenersOn(const Object& object, ContactEvent event, const Collision& collision) {
    // By index, since a listener may add components.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        auto* listener = dynamic_cast<ContactListener*>(&component);
        // Checked just before each call, because an earlier listener may have stopped this
        // component.
        if (listener == nullptr || !component.isRunning()) continue;
        component.guarded([&] { tell(*listener, event, collision); });
    }
}

void tellParty(const ContactParty& party, ContactEvent event, const Collision& collision) {
    tellListenersOn(party.object, event, collision);
    // A collider below its body has the listeners on both objects told, its own first. When both
    // are one object, this test keeps them from being told twice.
    if (party.body != nullptr && &party.body->object() != &party.object) {
        tellListenersOn(party.body->object(), event, collision);
    }
}

}  // namespace

void announce(ContactEvent event, const ContactParty& first, const ContactParty& second, const Vec3& point,
              const Vec3& normal) {
    tellParty(first, event, {second.object, second.body, point, normal, second.velocity});
    // Each side gets the other's object and velocity, and a normal that points toward itself: a
    // drum lying on a floor is given up, the floor down.
    tellParty(second, event, {first.object, first.body, point, -normal, first.velocity});
}

}  // namespace holdout
