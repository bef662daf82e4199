#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/ui/placement.h"

namespace holdout {

class Painter;

/// An area of the interface, placed within the nearest widget above its object. By itself it only groups.
/// Widgets are drawn in the order of the tree, and must lie under a `Canvas`.
class Widget : public Component, protected Placement {
public:
    /// Where it is on the screen.
    const Area& area() const;

    /// Centres it on a point of the screen, whatever its placement says.
    void centerOn(const Vec2& point);
    /// Centres it on where the camera shows a point of the world, moved by `offset` (y upward). It is not
    /// drawn, nor is anything under it, while that point is behind the camera or off the screen.
    void placeAtWorldPoint(const Vec3& point, const Vec2& offset = Vec2(0));

    static void describe(Description<Widget>& description);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class Interface;

    virtual void draw(Painter& /*painter*/) const {}

    std::optional<Vec2> pinnedCenter_;
    mutable Area area_;
    mutable std::uint32_t areaRevision_ = 0;
};

}  // namespace holdout
