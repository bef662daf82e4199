#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/ui/placement.h"

namespace holdout {

class Painter;

/// What a pointer does to the widget that it went down on.
enum class Gesture {
    Press,
    Drag,
    Release,  ///< Lifted over the widget.
    Cancel,   ///< Lifted elsewhere, or the widget was hidden or blocked meanwhile.
};

/// An area of the interface, placed within the nearest widget above its object. By itself it only groups.
/// Widgets are drawn in the order of the tree, and must lie under a `Canvas`.
class Widget : public Component {
public:
    /// Where it is on the screen, in interface units.
    const Rect& area() const { return layout().area; }
    /// False while it, or a widget above it, follows a world point that is out of view.
    bool isInView() const { return layout().isInView; }

    const Placement& placement() const { return placement_; }
    void setPlacement(const Placement& placement);
    /// Centres it on where the camera shows a point of the world, moved by `offset` (y upward). It is not
    /// drawn, nor is anything under it, while that point is behind the camera or off the screen.
    void placeAtWorldPoint(const Vec3& point, const Vec2& offset = Vec2(0));

    virtual void draw(Painter& /*painter*/) const {}
    /// Whether a finger, or the mouse, stops here and does not reach what lies beneath.
    virtual bool catches(bool /*isTouch*/) const { return false; }
    virtual void onGesture(Gesture /*gesture*/, const Vec2& /*point*/) {}

    static void describe(Description<Widget>& description);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Layout {
        Rect area;
        bool isInView = true;
        std::uint32_t revision = 0;
    };

    /// The widget that it is placed in; null for the screen.
    virtual const Widget* container() const;
    const Layout& layout() const;

    Placement placement_;
    std::optional<Vec2> pinnedCenter_;
    bool pinInView_ = true;
    mutable Layout layout_;
};

}  // namespace holdout
