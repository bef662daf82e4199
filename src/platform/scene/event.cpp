/*
 * Carries out a scene's bindings in their order, by switching objects or calling handlers, and
 * only then calls the listeners that code subscribed.
 */
#include "platform/scene/event.h"

#include "platform/scene/class_info.h"

namespace holdout {

void Event::raise() const {
    for (const Binding& binding : bindings) {
        if (binding.switched) {
            binding.switched->setActive(binding.active);
        } else if (Component* target = binding.component.get()) {
            target->guarded([&] { binding.handler->call(*target, binding.arguments); });
        }
    }
    Signal::raise();
}

}  // namespace holdout
