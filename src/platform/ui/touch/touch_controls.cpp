/*
 * Concrete touch controls, which write what the finger does into the input as held actions of the
 * touch device. The base class calls `follow` on a press and on each move, and `release` once at
 * the end. Each `release` has to undo what `follow` held, or the action would stay on.
 */
#include "platform/ui/touch/touch_controls.h"

#include "platform/input/input.h"
#include "platform/scene/description.h"
#include "platform/ui/painter.h"
#include "platform/ui/vector_icon.h"

namespace holdout {
namespace {

constexpr float deadZone = 0.12F;   ///< Share of the stick's radius.
constexpr float iconShare = 0.52F;  ///< Of a button's width.
constexpr Color iconColor{1, 1, 1, 1};

}  // namespace

void TouchStick::follow(const Vec2& point, const Vec2& /*movement*/) {
    const Vec2 offset = point - touchedAt().value_or(point);
    const float distance = glm::length(offset);
    // With a radius of 80, an offset of up to 9.6 units gives no tilt, 40 gives half, and 160 is
    // divided by its own length to give 1.
    tilt_ = distance > deadZone * radius ? offset / glm::max(distance, radius) : Vec2(0);
    // The tilt has y downward like the screen, while the action takes y upward.
    input().hold(Device::Touch, Action::Move, Vec2(tilt_.x, -tilt_.y));
}

void TouchStick::release() {
    tilt_ = Vec2(0);
    input().hold(Device::Touch, Action::Move, tilt_);
}

void TouchStick::drawControl(Painter& painter) const {
    // Unheld, the stick waits at `rest`, whose y is measured up from the bottom edge.
    const Vec2 center = touchedAt().value_or(Vec2(area().min.x + rest.x, area().max.y - rest.y));
    drawDisc(painter, rectAround(center, Vec2(2 * radius)), false);
    // The knob is half as wide as the base, and at full tilt its centre lies on the base's rim.
    drawDisc(painter, rectAround(center + tilt_ * radius, Vec2(radius)), true);
}

void TouchStick::describe(Description<TouchStick>& description) {
    description.extends<Widget>().field("radius", &TouchStick::radius).field("rest", &TouchStick::rest);
}

void TouchButton::follow(const Vec2& /*point*/, const Vec2& movement) {
    input().hold(Device::Touch, action, true);
    if (looks) turnView(movement);
}

void TouchButton::release() {
    input().hold(Device::Touch, action, false);
}

void TouchButton::drawControl(Painter& painter) const {
    drawDisc(painter, area(), touchedAt().has_value());
    if (icon) painter.icon(*icon, rectAround(area().center(), area().size() * iconShare), iconColor);
}

void TouchButton::describe(Description<TouchButton>& description) {
    description.extends<Widget>()
        .field("action", &TouchButton::action)
        .field("icon", &TouchButton::icon)
        .field("looks", &TouchButton::looks);
}

}  // namespace holdout
