/*
 * Moves the focus of keys and gamepad between the buttons that the widget stack says can be
 * pressed. A command first replaces a focused button that can no longer be pressed, then steps to
 * the cheapest neighbour, clicks or goes back. The button lost last is remembered, so that focus
 * can return to it.
 */
#include "platform/ui/pointing/focus.h"

#include <algorithm>
#include <limits>

#include "platform/ui/widget_stack.h"

namespace holdout {
namespace {

constexpr float unreachable = std::numeric_limits<float>::infinity();
constexpr float sidewaysCost = 4;      ///< A neighbour in line wins over a nearer one off to the side.
constexpr float offCenterCost = 0.1F;  ///< Decides between neighbours that are both in line.

/// How far it is from one button to another for a step along an axis.
float stepCost(const Rect& from, const Rect& to, const Vec2& direction) {
    const Vec2 along = glm::abs(direction);
    const Vec2 across = 1.0F - along;
    const Vec2 offset = to.center() - from.center();
    // A button must lie ahead by at least half the smaller size, which also rules out the starting
    // button itself.
    if (glm::dot(offset, direction) < glm::dot(glm::min(from.size(), to.size()), along) / 2)
        return unreachable;

    const Vec2 gap = glm::max(glm::max(to.min - from.max, from.min - to.max), Vec2(0));
    // Stepping down between buttons of 200 by 50, one 120 straight below costs 70 + 12 = 82. One
    // 50 below and 220 to the side costs 20 * 4 + 22.6, about 103, and loses though it is nearer
    // in height.
    return glm::dot(gap, along + across * sidewaysCost) + glm::length(offset) * offCenterCost;
}

}  // namespace

void Focus::handle(MenuCommand command) {
    refresh();
    // Without a focused button the first command only brings the focus up and neither moves nor
    // clicks. Back needs no focus.
    if (command != MenuCommand::Back && !button_) {
        button_ = startingButton();
        return;
    }
    switch (command) {
        case MenuCommand::Up:
            return step({0, -1});
        case MenuCommand::Down:
            return step({0, 1});
        case MenuCommand::Left:
            return step({-1, 0});
        case MenuCommand::Right:
            return step({1, 0});
        case MenuCommand::Confirm:
            return button_->click();
        case MenuCommand::Back:
            return goBack();
    }
}

void Focus::refresh() {
    if (!button_ || stack_.canPress(*button_)) return;
    // The successor is worked out before lastLost_ is overwritten. If a dialog covers A and focus
    // goes to B, A is remembered, and losing B as the dialog closes leads back to A.
    lastLost_ = std::exchange(button_, successorOf(*button_));
}

void Focus::goBack() {
    const std::vector<Button*> buttons = stack_.pressableButtons();
    // Searches from the end, so the last of several back buttons is clicked.
    const auto front = std::find_if(buttons.rbegin(), buttons.rend(), std::mem_fn(&Button::back));
    if (front != buttons.rend()) (*front)->click();
}

void Focus::step(const Vec2& direction) {
    // Copied, because button_ changes during the loop while costs are still measured from the
    // start. If nothing is reachable the focus stays.
    const Rect from = button_->area();
    float lowest = unreachable;
    for (Button* candidate : stack_.pressableButtons()) {
        const float cost = stepCost(from, candidate->area(), direction);
        if (cost < lowest) {
            lowest = cost;
            button_ = candidate;
        }
    }
}

Button* Focus::startingButton() const {
    const std::vector<Button*> buttons = stack_.pressableButtons();
    if (buttons.empty()) return nullptr;
    const auto preferred = std::ranges::find_if(buttons, &Button::preferred);
    return preferred != buttons.end() ? *preferred : buttons.front();
}

Button* Focus::successorOf(const Button& lost) const {
    if (lastLost_ && stack_.canPress(*lastLost_)) return lastLost_.get();
    // A button that has gone may have another in its place, which then takes the focus.
    if (!lost.isRunning()) {
        auto* replacement = dynamic_cast<Button*>(stack_.topAt(lost.area().center(), false));
        if (replacement != nullptr && replacement->isInteractable()) return replacement;
    }
    return startingButton();
}

}  // namespace holdout
