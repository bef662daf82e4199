#pragma once

#include <string_view>

#include "platform/render/drawing/draw_list.h"
#include "platform/ui/placement.h"

namespace holdout {

class VectorIcon;
struct IconShape;

/// The colour with its opacity multiplied.
inline Color faded(const Color& color, float opacity) {
    return color * Color(1, 1, 1, opacity);
}

/// Draws in interface units, putting straight edges and baselines on whole pixels.
class Painter {
public:
    Painter(DrawList& list, float pixelsPerUnit) : list_(list), scale_(pixelsPerUnit) {}

    /// A radius beyond half the shorter side gives round ends.
    void plate(const Rect& area, const Fill& fill, float radius);
    void border(const Rect& area, const Color& color, float thickness, float radius);
    void shadow(const Rect& area, const Color& color, float blur, float radius);
    void vignette(const Rect& area, const Color& color);
    void text(std::string_view line, const Vec2& baseline, TextStyle style, const Color& color);
    /// As large as fits, in the middle of the area.
    void icon(const VectorIcon& icon, const Rect& area, const Color& color);

private:
    /// Where an icon's grid lies on the screen.
    struct Grid {
        Vec2 origin;
        float step;

        Vec2 at(float x, float y) const { return origin + Vec2(x, y) * step; }
    };

    Rect toPixels(const Rect& area) const;
    float radiusFor(const Rect& area, float radius) const;
    void shape(const IconShape& shape, const Grid& grid, const Color& color);

    DrawList& list_;
    float scale_;
};

}  // namespace holdout
