/*
 * Keeps a canvas on its scene's widget stack from enabling to disabling, and has a modal claim the
 * mouse anew at its updates.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/description.h"
#include "platform/ui/interface.h"

namespace holdout {

void Canvas::onEnable() {
    system<Interface>().stack().add(*this);
}

void Canvas::onDisable() {
    system<Interface>().stack().remove(*this);
}

void Canvas::describe(Description<Canvas>& description) {
    description.extends<Widget>().field("order", &Canvas::order);
}

void Modal::onUpdate() {
    service<Input>().claimMouse(MouseUse::Interface);
}

}  // namespace holdout
