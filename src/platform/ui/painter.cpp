/*
 * Turns shapes in interface units into draw list entries in pixels, leaving out most that would be
 * invisible. Areas and baselines are scaled and rounded to whole pixels here, while an icon is
 * fitted into its area unrounded and its shapes are placed through a grid that maps icon
 * coordinates to the screen.
 */
#include "platform/ui/painter.h"

#include <array>
#include <cmath>

#include "platform/ui/vector_icon.h"

namespace holdout {
namespace {

constexpr std::size_t mostPoints = 24;  ///< Of one shape of an icon.

}  // namespace

void Painter::plate(const Rect& area, const Fill& fill, float radius) {
    if (fill.from.a > 0 || fill.to.a > 0) list_.rectangle(toPixels(area), fill, radiusFor(area, radius));
}

void Painter::border(const Rect& area, const Color& color, float thickness, float radius) {
    if (thickness <= 0 || color.a <= 0) return;
    // A thin border never vanishes: 0.5 units at a scale of 0.8 round to 0 pixels, and 1 is drawn.
    const float pixels = glm::max(1.0F, std::round(thickness * scale_));
    list_.outline(toPixels(area), color, pixels, radiusFor(area, radius));
}

void Painter::shadow(const Rect& area, const Color& color, float blur, float radius) {
    if (blur > 0 && color.a > 0) list_.shadow(toPixels(area), color, blur * scale_, radiusFor(area, radius));
}

void Painter::vignette(const Rect& area, const Color& color) {
    list_.vignette(toPixels(area), color);
}

void Painter::text(std::string_view line, const Vec2& baseline, TextStyle style, const Color& color) {
    // Letter spacing is in ems, so scaling the size scales it too.
    style.size *= scale_;
    if (color.a > 0) list_.text(line, glm::round(baseline * scale_), style, color);
}

void Painter::icon(const VectorIcon& icon, const Rect& area, const Color& color) {
    // A 24 by 24 icon in an area of 60 by 36 at scale 2 could grow 5 or 3 times; the smaller wins
    // and it covers 72 by 72 pixels. The lower bound of 1 prevents a division by zero.
    const Vec2 room = area.size() * scale_ / glm::max(icon.size, Vec2(1));
    const float step = glm::min(room.x, room.y);
    const Rect fitted = rectAround(area.center() * scale_, icon.size * step);
    if (icon.model) list_.model(*icon.model, fitted, icon.rotation, color);
    for (const IconShape& each : icon.shapes) {
        // A shape with its own colour keeps it but still fades with the icon.
        shape(each, {fitted.min, step}, each.color ? faded(*each.color, color.a) : color);
    }
}

Rect Painter::toPixels(const Rect& area) const {
    // Edges are rounded, not sizes, so neighbours still meet: at scale 1.2, 1 to 2 and 2 to 3
    // become 1 to 2 and 2 to 4.
    return {glm::round(area.min * scale_), glm::round(area.max * scale_)};
}

float Painter::radiusFor(const Rect& area, float radius) const {
    const Vec2 size = toPixels(area).size();
    return glm::max(0.0F, glm::min(radius * scale_, glm::min(size.x, size.y) / 2));
}

void Painter::shape(const IconShape& shape, const Grid& grid, const Color& color) {
    std::array<Vec2, mostPoints> points{};
    const auto pointsOf = [&](std::span<const float> numbers) {
        // Numbers come in x, y pairs; an odd last one and points beyond the array's size are
        // dropped.
        const std::size_t count = std::min(numbers.size() / 2, mostPoints);
        for (std::size_t i = 0; i < count; ++i) points[i] = grid.at(numbers[2 * i], numbers[2 * i + 1]);
        return std::span(points).first(count);
    };

    // The first kind with enough numbers is drawn and the rest are ignored. A polygon needs three
    // points, a line two.
    if (shape.polygon.size() >= 6) {
        list_.polygon(pointsOf(shape.polygon), color);
    } else if (shape.line.size() >= 4) {
        list_.line(pointsOf(shape.line), shape.thickness * grid.step, color);
    } else if (const auto& box = shape.box; box.size() >= 4) {
        // A box is x, y, width, height and an optional corner radius: 2, 3, 10, 5 spans from (2,
        // 3) to (12, 8).
        const Rect rect{grid.at(box[0], box[1]), grid.at(box[0] + box[2], box[1] + box[3])};
        list_.rectangle(rect, color, box.size() > 4 ? box[4] * grid.step : 0);
    } else if (const auto& disc = shape.disc; disc.size() >= 3) {
        list_.circle(grid.at(disc[0], disc[1]), disc[2] * grid.step, color);
    } else if (const auto& arc = shape.arc; arc.size() >= 5) {
        for (std::size_t i = 0; i < mostPoints; ++i) {
            // Dividing by one less than the count puts a point on both ends. Angles are in
            // degrees, with 0 upward and 90 to the right.
            const float angle = glm::radians(blend(arc[3], arc[4], static_cast<float>(i) / (mostPoints - 1)));
            points[i] = grid.at(arc[0] + arc[2] * std::sin(angle), arc[1] - arc[2] * std::cos(angle));
        }
        list_.line(points, shape.thickness * grid.step, color);
    }
}

}  // namespace holdout
