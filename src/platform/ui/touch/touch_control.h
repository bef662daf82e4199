#pragma once

#include "platform/ui/widget.h"

namespace holdout {

class Input;

/// A widget that steers the character by finger. It answers the first touch, and is seen from then on.
class TouchControl : public Widget {
public:
    void draw(Painter& painter) const final;
    bool catches(bool isTouch) const final { return isTouch; }
    void onGesture(Gesture gesture, const Vec2& point) final;

protected:
    TouchControl() = default;

    Input& input() const;
    /// Where the finger went down; none while it is not held.
    const std::optional<Vec2>& touchedAt() const { return touchedAt_; }

    /// Turns the view, as if the finger dragged it.
    void turnView(const Vec2& movement) const;
    static void drawDisc(Painter& painter, const Rect& disc, bool isLit);

    void onDisable() override;

private:
    /// Called when a finger goes down and whenever it moves.
    virtual void follow(const Vec2& point, const Vec2& movement) = 0;
    virtual void release() {}
    virtual void drawControl(Painter& /*painter*/) const {}

    std::optional<Vec2> touchedAt_;
    Vec2 lastPoint_{0};
};

}  // namespace holdout
