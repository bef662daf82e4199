#pragma once

#include "platform/input/action.h"
#include "platform/ui/sprite.h"
#include "platform/ui/touch/touch_control.h"

namespace holdout {

/// Holds "Move". The stick comes to wherever the finger lands in the widget's area.
class TouchStick : public TouchControl {
public:
    float radius = 80;
    Vec2 rest{150, 150};  ///< Where it waits, from the area's bottom left corner.

    static void describe(Description<TouchStick>& description);

private:
    void follow(const Vec2& point, const Vec2& movement) override;
    void release() override;
    void drawControl(Painter& painter) const override;

    Vec2 tilt_{0};  ///< No longer than 1; y downward.
};

/// An unseen area where a drag turns the view.
class TouchLookArea : public TouchControl {
private:
    void follow(const Vec2& /*point*/, const Vec2& movement) override { turnView(movement); }
};

/// Holds an action while a finger is on it.
class TouchButton : public TouchControl {
public:
    Action action = Action::Fire;
    Sprite icon;
    bool looks = false;  ///< Dragging from it also turns the view, so that one thumb can aim and fire.

    static void describe(Description<TouchButton>& description);

private:
    void follow(const Vec2& point, const Vec2& movement) override;
    void release() override;
    void drawControl(Painter& painter) const override;
};

}  // namespace holdout
