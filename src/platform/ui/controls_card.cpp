/*
 * Times the card and swaps its two variants. An update first compares the input in use with the
 * variant on show; a change restarts the clock and ends that update, and otherwise time adds up
 * until the limit or a press deactivates the object.
 */
#include "platform/ui/controls_card.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/description.h"

namespace holdout {

void ControlsCard::onEnable() {
    showVariant(service<Input>().isTouchInUse());
}

void ControlsCard::onUpdate() {
    const bool isTouch = service<Input>().isTouchInUse();
    if (isTouch != isTouch_) return showVariant(isTouch);
    shownFor_ += time().delta();
    // With the defaults, a press at 0.6 s is ignored, one at 3 s closes the card, and at 10 s it
    // closes untouched.
    if (shownFor_ >= seconds || (shownFor_ >= grace && wasPressed())) object().setActive(false);
}

// The touch that brings the touch variant shows it afresh rather than dismissing the card.
void ControlsCard::showVariant(bool isTouch) {
    isTouch_ = isTouch;
    shownFor_ = 0;
    if (keys) keys->setActive(!isTouch);
    if (touch) touch->setActive(isTouch);
}

// Only a pointer going down counts, not its moves or its release.
bool ControlsCard::wasPressed() const {
    const Input& input = service<Input>();
    const auto isDown = [](const PointerEvent& event) { return event.phase == PointerEvent::Phase::Down; };
    if (std::ranges::any_of(input.pointerEvents(), isDown)) return true;
    for (std::size_t action = 0; action < actionCount; ++action) {
        if (input.pressed(static_cast<Action>(action))) return true;
    }
    return false;
}

void ControlsCard::describe(Description<ControlsCard>& description) {
    description.field("keys", &ControlsCard::keys)
        .field("touch", &ControlsCard::touch)
        .field("seconds", &ControlsCard::seconds)
        .field("grace", &ControlsCard::grace);
}

}  // namespace holdout
