#pragma once

#include "platform/scene/scene.h"
#include "platform/ui/pointing/focus.h"
#include "platform/ui/pointing/pointers.h"
#include "platform/ui/viewport.h"
#include "platform/ui/widget_stack.h"

namespace holdout {

class DrawList;

/// A scene's widgets as a whole: hands them the player's input at the start of a frame, and draws them.
class Interface : public System {
public:
    explicit Interface(Scene& scene);

    Viewport& viewport() { return viewport_; }
    WidgetStack& stack() { return stack_; }

    /// The widget under the mouse, and the button that keys and gamepad would press; null if there is none.
    const Widget* hovered() const { return pointers_.hovered(); }
    const Button* focused() const { return focus_.button(); }

    void draw(DrawList& list);

private:
    void beginFrame() override;

    Input& input_;
    Viewport viewport_;
    WidgetStack stack_;
    Pointers pointers_;
    Focus focus_;
    int timesTaken_;  ///< Of the input by an advert, when this last saw it.
};

}  // namespace holdout
