/*
 * Keeps a flat list of the running widgets, back to front, and answers which one a pointer meets
 * and which are open to input. Canvases are kept sorted by `order`, and the list is rebuilt from
 * them when it is next asked for after `invalidate`. Modal panels are put behind nothing else of
 * their own canvas, and `topModal_` marks where the last one begins.
 */
#include "platform/ui/widget_stack.h"

#include <algorithm>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace holdout {

void WidgetStack::add(Canvas& canvas) {
    // Among equal orders the newcomer goes last, and so in front: adding 1 to 0, 1, 2 puts it just
    // before the 2.
    canvases_.insert(std::ranges::upper_bound(canvases_, canvas.order, {}, &Canvas::order), &canvas);
    invalidate();
}

void WidgetStack::remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
    invalidate();
}

std::span<Widget* const> WidgetStack::widgets() {
    if (std::exchange(isStale_, false)) rebuild();
    return widgets_;
}

Widget* WidgetStack::topAt(const Vec2& point, bool isTouch) {
    const std::span<Widget* const> all = widgets();
    // Searched from the front; a widget that does not catch this kind of pointer is looked
    // through.
    const auto top = std::find_if(all.rbegin(), all.rend(), [&](const Widget* widget) {
        return widget->catches(isTouch) && widget->area().contains(point) && widget->isInView();
    });
    return top != all.rend() ? *top : nullptr;
}

bool WidgetStack::isOpenToInput(const Widget& widget) {
    // This must come before `topModal_` is read, since it may rebuild the list and move that
    // index.
    const std::span<Widget* const> all = widgets();
    // If the last modal starts at index 7 of 10, widgets 7 to 9 are open. With no modal the index
    // is 0 and the whole list is.
    return std::ranges::count(all.subspan(topModal_), &widget) > 0;
}

bool WidgetStack::canPress(const Button& button) {
    // The order of the tests matters: `topAt` finding the button proves that there is a canvas,
    // which `front` needs.
    const Vec2 center = button.area().center();
    // Any canvas tells the size of the screen, and a button that is on top lies under one.
    return button.isInteractable() && topAt(center, false) == &button &&
           canvases_.front()->area().contains(center);
}

std::vector<Button*> WidgetStack::pressableButtons() {
    std::vector<Button*> buttons;
    for (Widget* widget : widgets()) {
        auto* button = dynamic_cast<Button*>(widget);
        if (button != nullptr && canPress(*button)) buttons.push_back(button);
    }
    return buttons;
}

void WidgetStack::rebuild() {
    widgets_.clear();
    topModal_ = 0;
    for (const Canvas* canvas : canvases_) {
        std::vector<const Object*> modals;
        collect(canvas->object(), modals);
        // The list grows when one modal panel holds another.
        for (std::size_t i = 0; i < modals.size(); ++i) {
            topModal_ = widgets_.size();
            collect(*modals[i], modals);
        }
    }
}

void WidgetStack::collect(const Object& object, std::vector<const Object*>& modals) {
    // An object's own widgets go in before its children's, so children are drawn over them.
    for (const auto& component : object.components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (widget != nullptr && widget->isRunning()) widgets_.push_back(widget);
    }
    for (const auto& child : object.children()) {
        // A nested canvas is skipped because each canvas in `canvases_` is walked from its own
        // entry, at the depth its `order` gives it.
        if (!child->isShown() || child->find<Canvas>() != nullptr) continue;
        if (child->find<Modal>() != nullptr) {
            modals.push_back(child.get());
        } else {
            collect(*child, modals);
        }
    }
}

}  // namespace holdout
