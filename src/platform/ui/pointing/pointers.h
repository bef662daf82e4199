#pragma once

#include <optional>
#include <vector>

#include "platform/input/input.h"
#include "platform/ui/widget.h"

namespace holdout {

class WidgetStack;

/// Ties the mouse and each finger to the widget that it went down on, until it is lifted.
class Pointers {
public:
    explicit Pointers(WidgetStack& stack) : stack_(stack) {}

    /// The event's position is in interface units.
    void handle(const PointerEvent& event);
    /// Cancels the presses of widgets that have been hidden or blocked, and finds what the mouse is over.
    void refresh();
    /// Cancels every press under way, whose lift will not come here.
    void cancelAll();
    /// Nothing is hovered until the mouse moves again.
    void forgetMouse() { mouse_.reset(); }

    const Widget* hovered() const { return hovered_.get(); }
    /// The mouse is over a widget or holds one.
    bool isMouseBusy() const;

private:
    struct Hold {
        int pointer;
        Ref<Widget> widget;
    };

    void press(const PointerEvent& event);
    /// Ends a pointer's hold and returns what it held.
    Ref<Widget> letGo(int pointer);

    WidgetStack& stack_;
    std::vector<Hold> holds_;
    std::optional<Vec2> mouse_;
    Ref<Widget> hovered_;
};

}  // namespace holdout
