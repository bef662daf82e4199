#pragma once

#include <cstdint>

#include "platform/input/input.h"
#include "platform/ui/placement.h"

namespace holdout {

/// The screen as the interface measures it, and the moment when layouts made for it go stale.
class Viewport {
public:
    explicit Viewport(const Input& input) : input_(input) {}

    float pixelsPerUnit() const {
        const Vec2 ratio = pixels() / referenceSize;
        return glm::min(ratio.x, ratio.y);
    }
    Vec2 toUnits(const Vec2& pixel) const { return pixel / pixelsPerUnit(); }
    Vec2 toPixels(const Vec2& point) const { return point * pixelsPerUnit(); }
    Rect area() const { return {Vec2(0), toUnits(pixels())}; }

    /// Changes when the window is resized or a widget is moved.
    std::uint32_t revision() {
        if (std::exchange(lastPixels_, pixels()) != pixels()) invalidate();
        return revision_;
    }
    void invalidate() { ++revision_; }

private:
    /// A minimised window may report no size at all.
    Vec2 pixels() const { return glm::max(input_.screenSize(), Vec2(1)); }

    const Input& input_;
    Vec2 lastPixels_{0};
    std::uint32_t revision_ = 0;
};

}  // namespace holdout
