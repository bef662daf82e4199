#pragma once

#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace holdout {

class WidgetStack;

/// The button that keys and gamepad would press. It appears with their first command and goes with a click.
class Focus {
public:
    explicit Focus(WidgetStack& stack) : stack_(stack) {}

    const Button* button() const { return button_.get(); }

    void handle(MenuCommand command);
    void hide() { button_ = nullptr; }
    /// Moves on from a button that can no longer be pressed.
    void refresh();

private:
    void goBack();
    void step(const Vec2& direction);
    Button* startingButton() const;
    Button* successorOf(const Button& lost) const;

    WidgetStack& stack_;
    Ref<Button> button_;
    Ref<Button> lastLost_;  ///< Where the focus returns to when a dialog or a page closes.
};

}  // namespace holdout
