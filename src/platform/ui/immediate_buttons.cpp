/*
 * Keeps one real button for each corner asked for and reuses it from frame to frame. A request
 * marks its slot as wanted and returns the click noted since the last late update, which then
 * shows the wanted buttons, hides the others and clears both marks.
 */
#include "platform/ui/immediate_buttons.h"

#include <algorithm>

#include "platform/scene/description.h"

namespace holdout {

bool ImmediateButtons::button(const Vec2& corner, const Vec2& size, std::string_view text) {
    Slot& slot = slotAt(corner, size);
    slot.button->setText(text);
    slot.isWanted = true;
    return slot.wasClicked;
}

void ImmediateButtons::onLateUpdate() {
    for (Slot& slot : slots_) {
        slot.button->object().setActive(slot.isWanted);
        slot.isWanted = slot.wasClicked = false;
    }
}

ImmediateButtons::Slot& ImmediateButtons::slotAt(const Vec2& corner, const Vec2& size) {
    // The corner alone identifies a button; the size counts only when it is made.
    const auto known = std::ranges::find(slots_, corner, &Slot::corner);
    if (known != slots_.end()) return *known;

    const Ref<Button> made = prototype.copy(object().position(), noRotation, &object()).get<Button>();
    made->setPlacement({.left = corner.x, .top = corner.y, .width = size.x, .height = size.y});
    // Captures the index of the slot about to be added, since a reference would dangle once the
    // vector grows.
    made->onClick.subscribe(*this, [this, index = slots_.size()] { slots_[index].wasClicked = true; });
    slots_.push_back({corner, made});
    return slots_.back();
}

void ImmediateButtons::describe(Description<ImmediateButtons>& description) {
    description.extends<Widget>().field("prototype", &ImmediateButtons::prototype);
}

}  // namespace holdout
