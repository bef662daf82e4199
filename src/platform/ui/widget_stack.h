#pragma once

#include <span>
#include <vector>

#include "platform/core/maths.h"

namespace holdout {

class Button;
class Canvas;
class Object;
class Widget;

/// The shown widgets of a scene from back to front. It is put together again only after one of them has been
/// shown or hidden, so hidden widgets cost nothing.
class WidgetStack {
public:
    void add(Canvas& canvas);
    void remove(Canvas& canvas);
    void invalidate() { isStale_ = true; }

    /// Good until a widget is shown or hidden.
    std::span<Widget* const> widgets();

    /// The front widget that catches a pointer there, or null.
    Widget* topAt(const Vec2& point, bool isTouch);
    /// Shown, and under no modal panel.
    bool isOpenToInput(const Widget& widget);
    /// Interactable, with its centre on the screen and uncovered.
    bool canPress(const Button& button);
    std::vector<Button*> pressableButtons();

private:
    void rebuild();
    void collect(const Object& object, std::vector<const Object*>& modals);

    std::vector<Canvas*> canvases_;
    std::vector<Widget*> widgets_;
    std::size_t topModal_ = 0;  ///< Its index; 0 if there is none.
    bool isStale_ = false;
};

}  // namespace holdout
