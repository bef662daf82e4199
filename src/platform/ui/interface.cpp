#include "platform/ui/interface.h"

#include <utility>

#include "platform/ui/button.h"
#include "platform/ui/painter.h"

namespace holdout {

Interface::Interface(Scene& scene)
    : input_(scene.services().get<Input>()),
      viewport_(input_),
      pointers_(stack_),
      focus_(stack_),
      timesTaken_(input_.timesTaken()) {}

void Interface::draw(DrawList& list) {
    Painter painter(list, viewport_.pixelsPerUnit());
    for (const Widget* widget : stack_.widgets()) {
        if (widget->isInView()) widget->draw(painter);
    }
}

void Interface::beginFrame() {
    // The fingers and the mouse that were down when an advert took the input were lifted over the advert.
    if (std::exchange(timesTaken_, input_.timesTaken()) != input_.timesTaken()) pointers_.cancelAll();
    // By index, since a press that opens an advert drops the rest of the frame's events.
    for (std::size_t i = 0; i < input_.pointerEvents().size(); ++i) {
        PointerEvent event = input_.pointerEvents()[i];
        event.position = viewport_.toUnits(event.position);
        if (event.phase == PointerEvent::Phase::Down) focus_.hide();
        pointers_.handle(event);
    }
    for (std::size_t i = 0; i < input_.menuCommands().size(); ++i) {
        pointers_.forgetMouse();
        focus_.handle(input_.menuCommands()[i]);
    }

    if (input_.mouseUse() == MouseUse::Look) {
        pointers_.forgetMouse();
        focus_.hide();
    }
    pointers_.refresh();
    focus_.refresh();
    if (pointers_.isMouseBusy()) input_.claimMouse(MouseUse::Interface);
}

}  // namespace holdout
