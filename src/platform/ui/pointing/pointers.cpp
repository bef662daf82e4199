/*
 * Turns pointer events into gestures for widgets. A press looks up the front widget in the stack
 * and records a hold, later moves go to that held widget wherever the pointer is, and a lift ends
 * the hold. `refresh` drops holds that the stack no longer allows and works out the hovered widget
 * from the last mouse position.
 */
#include "platform/ui/pointing/pointers.h"

#include <algorithm>
#include <utility>

#include "platform/ui/widget_stack.h"

namespace holdout {
namespace {

void send(const Ref<Widget>& widget, Gesture gesture, const Vec2& point = Vec2(0)) {
    if (widget) widget->guarded([&] { widget->onGesture(gesture, point); });
}

}  // namespace

void Pointers::handle(const PointerEvent& event) {
    // A touch clears the mouse position, so after the next `refresh` nothing is hovered.
    mouse_ = event.isTouch() ? std::nullopt : std::optional(event.position);
    switch (event.phase) {
        case PointerEvent::Phase::Down:
            press(event);
            break;
        case PointerEvent::Phase::Move:
            if (const auto hold = std::ranges::find(holds_, event.pointer, &Hold::pointer);
                hold != holds_.end()) {
                send(hold->widget, Gesture::Drag, event.position);
            }
            break;
        case PointerEvent::Phase::Up: {
            const Ref<Widget> held = letGo(event.pointer);
            // The hold is already gone here, so a widget that hides itself on Release gets no
            // Cancel from `refresh` as well.
            const bool isOnIt = held == stack_.topAt(event.position, event.isTouch());
            send(held, isOnIt ? Gesture::Release : Gesture::Cancel, event.position);
            break;
        }
    }
}

void Pointers::refresh() {
    std::erase_if(holds_, [&](const Hold& hold) {
        if (hold.widget && stack_.isOpenToInput(*hold.widget)) return false;
        send(hold.widget, Gesture::Cancel);
        return true;
    });
    hovered_ = mouse_ ? stack_.topAt(*mouse_, false) : nullptr;
}

void Pointers::cancelAll() {
    // The list is emptied first, so a widget that reacts by calling back in finds no holds.
    for (const Hold& hold : std::exchange(holds_, {})) send(hold.widget, Gesture::Cancel);
}

bool Pointers::isMouseBusy() const {
    return hovered_ || std::ranges::count(holds_, PointerEvent::mouse, &Hold::pointer) > 0;
}

void Pointers::press(const PointerEvent& event) {
    // A pointer that goes down again was lifted where this did not hear of it.
    send(letGo(event.pointer), Gesture::Cancel);

    const Ref<Widget> widget = stack_.topAt(event.position, event.isTouch());
    const auto holdsIt = [&](const Hold& hold) { return hold.widget == widget; };
    // One widget has one holder: a second finger on a held button gets no hold, so its moves and
    // its lift reach nothing.
    if (!widget || std::ranges::any_of(holds_, holdsIt)) return;
    holds_.push_back({event.pointer, widget});
    send(widget, Gesture::Press, event.position);
}

Ref<Widget> Pointers::letGo(int pointer) {
    const auto hold = std::ranges::find(holds_, pointer, &Hold::pointer);
    if (hold == holds_.end()) return {};
    Ref<Widget> widget = hold->widget;
    holds_.erase(hold);
    return widget;
}

}  // namespace holdout
