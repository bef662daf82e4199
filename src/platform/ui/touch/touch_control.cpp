/*
 * Shared behaviour of the touch controls: it turns gestures into calls of `follow` and `release`,
 * which each control fills in. `touchedAt_` is set from press to lift and marks the control as
 * held.
 */
#include "platform/ui/touch/touch_control.h"

#include "platform/input/input.h"
#include "platform/ui/interface.h"
#include "platform/ui/painter.h"

namespace holdout {
namespace {

// A drag of 100 units right and 50 down turns the view by 22 and -9 degrees.
constexpr Vec2 turnPerUnit{0.22F, -0.18F};  ///< Degrees; the screen's y runs downward.
constexpr Color restingColor{0.05F, 0.06F, 0.1F, 0.4F};
constexpr Color litColor{1, 1, 1, 0.4F};
constexpr Color rimColor{1, 1, 1, 0.45F};
constexpr float rimThickness = 2;

}  // namespace

void TouchControl::draw(Painter& painter) const {
    if (input().isTouchInUse() && system<Interface>().stack().isOpenToInput(*this)) drawControl(painter);
}

void TouchControl::onGesture(Gesture gesture, const Vec2& point) {
    if (gesture == Gesture::Press) touchedAt_ = lastPoint_ = point;
    // A drag or a lift without a press is dropped here, so `release` runs once per press even if
    // Cancel comes twice.
    if (!touchedAt_) return;

    if (gesture == Gesture::Press || gesture == Gesture::Drag) {
        // On a press `lastPoint_` already equals `point`, so the first movement is zero.
        follow(point, point - std::exchange(lastPoint_, point));
    } else {
        // Cleared before `release`, which therefore sees the control as no longer held.
        touchedAt_.reset();
        release();
    }
}

Input& TouchControl::input() const {
    return service<Input>();
}

void TouchControl::turnView(const Vec2& movement) const {
    input().addLookTurn(movement * turnPerUnit);
}

void TouchControl::drawDisc(Painter& painter, const Rect& disc, bool isLit) {
    painter.plate(disc, isLit ? litColor : restingColor, disc.size().x);
    painter.border(disc, rimColor, rimThickness, disc.size().x);
}

void TouchControl::onDisable() {
    Widget::onDisable();
    // The input outlives the scene, and would stay held in the next one.
    onGesture(Gesture::Cancel, lastPoint_);
}

}  // namespace holdout
