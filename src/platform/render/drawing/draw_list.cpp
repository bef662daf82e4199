/*
 * Turns shapes, text and model pictures into one list of coloured triangles. A shape is traced
 * into path_, addLoop() copies its outline at several distances, and fillLoop() and joinLoops()
 * connect the copies into a solid part and a fading edge. path_ is shared by all shapes, so a
 * shape must be fully built before the next is traced. Text and models skip the path and add
 * textured rectangles from the atlas. Triangles are stored in the order of the calls.
 */
#include "platform/render/drawing/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/render/drawing/typeface.h"
#include "platform/render/model/model.h"
#include "platform/render/packed_color.h"

namespace holdout {
namespace {

/// Pixels over which an edge fades out. That fringe is what makes it smooth.
constexpr float fringe = 1;
/// Letters up to this size are placed to a part of a pixel; on larger ones it would not show.
constexpr int finelyPlacedSize = 32;

/// On whole pixels, straight edges stay sharp.
Rect snapped(const Rect& rect) {
    return {glm::round(rect.min), glm::round(rect.max)};
}

// Written as a negation so that a size that is not a number also counts as empty.
bool isEmpty(const Rect& rect) {
    return !(rect.size().x > 0 && rect.size().y > 0);
}

auto plain(const Color& color) {
    return [color](Vec2 /*position*/) { return color; };
}

}  // namespace

// Adds one copy of the outline, moved outwards by the offset, or inwards if it is negative. Point
// i becomes vertex first + i in every copy, which is what lets joinLoops() pair them. The colour
// is taken at the unmoved point, so a gradient does not shift between copies.
template <class ColorAt>
std::uint32_t DrawList::addLoop(float offset, ColorAt colorAt) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Path::Point& point : path_.points()) {
        addVertex(point.position + point.outward * offset, colorAt(point.position));
    }
    return first;
}

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    // Only now do no vertices refer to places in the atlas, so it may start afresh.
    atlas_.recycleIfFull();
}

void DrawList::rectangle(const Rect& rect, const Fill& fill, float cornerRadius) {
    // Tested after rounding: a rectangle from 10.1 to 10.4 rounds to no width and is not drawn.
    if (isEmpty(snapped(rect))) return;
    path_.traceRectangle(snapped(rect), cornerRadius);
    fillPath(fill, fringe);
}

void DrawList::outline(const Rect& rect, const Color& color, float thickness, float cornerRadius) {
    if (isEmpty(rect) || thickness <= 0) return;
    const float whole = std::max(1.0F, std::round(thickness));
    // The path runs half a thickness inside the rectangle, so the stroke stays within it. A
    // thickness of 2.4 becomes 2, with the path 1 pixel in.
    path_.traceRectangle(snapped(rect).grown(-whole / 2), cornerRadius - whole / 2);
    strokePath(color, whole, true);
}

void DrawList::shadow(const Rect& rect, const Color& color, float blur, float cornerRadius) {
    if (isEmpty(rect)) return;
    // The blur can't be wider than the rectangle, or the inner loop would pass the middle and turn
    // inside out. A blur of 20 on 100 by 12 becomes 12, with corners of at least 6.
    const float edgeWidth = std::min({blur, rect.size().x, rect.size().y});
    path_.traceRectangle(rect, std::max(cornerRadius, edgeWidth / 2));
    fillPath(color, edgeWidth);
}

void DrawList::vignette(const Rect& rect, const Color& color) {
    if (isEmpty(rect) || color.a <= 0) return;
    // A rounded outline that passes through the rectangle's corners, and fades inward.
    const float depth = std::min(rect.size().x, rect.size().y) / 3;
    const float overhang = depth / 2;
    // For 900 by 600, depth is 200 and overhang 100, so the path runs 100 outside with corners of
    // radius 300. The loops lie 250, about 167 and 50 inside it. A corner of the rectangle is
    // about 283 from its arc's centre, between the 250 of the edge loop and the 300 of the path,
    // and so gets the full colour.
    path_.traceRectangle(rect.grown(overhang), depth + overhang);
    const std::uint32_t inner = addLoop(-depth - overhang / 2, plain(withOpacity(color, 0)));
    const std::uint32_t middle = addLoop(-overhang - depth / 3, plain(withOpacity(color, 0.3F)));
    const std::uint32_t edge = addLoop(-overhang / 2, plain(color));
    joinLoops(inner, middle);
    joinLoops(middle, edge);
    joinLoops(edge, addLoop(0, plain(color)));
}

void DrawList::circle(Vec2 center, float radius, const Fill& fill) {
    if (radius <= 0) return;
    path_.traceArc(center, radius, 1);
    fillPath(fill, fringe);
}

void DrawList::ring(Vec2 center, float radius, float thickness, const Color& color, float share) {
    if (share <= 0) return;
    // The radius is that of the outer rim: 50 with a thickness of 10 traces 45 and covers 40 to
    // 50. Only a full ring is closed; a partial one would otherwise get a band joining its ends.
    path_.traceArc(center, radius - thickness / 2, share);
    strokePath(color, thickness, share >= 1);
}

void DrawList::line(std::span<const Vec2> points, float thickness, const Color& color) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Circles round off the ends and fill the gaps at bends. circle() overwrites path_, so the
        // segment is traced after it.
        circle(points[i], thickness / 2, color);
        if (i == 0) continue;
        path_.traceSegment(points[i - 1], points[i]);
        strokePath(color, thickness, false);
    }
}

// The first point must see the whole outline, as in a convex shape, because fillLoop() fans out
// from it.
void DrawList::polygon(std::span<const Vec2> points, const Fill& fill) {
    if (points.size() < 3) return;
    path_.tracePolygon(points);
    fillPath(fill, fringe);
}

void DrawList::text(std::string_view line, Vec2 baseline, const TextStyle& style, const Color& color) {
    const int pixelsPerEm = saturatingTruncate(std::round(style.size));
    if (pixelsPerEm < 1 || color.a <= 0) return;
    const float shiftSteps = pixelsPerEm <= finelyPlacedSize ? Atlas::shiftSteps : 1;
    Typeface::of(style.font).layOut(line, style.spacing, [&](char32_t character, float pen) {
        // Half a step is added so that cutting off rounds to the nearest one. With 3 steps, 10.4
        // becomes 10.57: pixel 10, step 1, drawn at 10.33. And 10.9 becomes 11.07: pixel 11, step
        // 0.
        const float x = baseline.x + pen * style.size + 0.5F / shiftSteps;
        const int shiftStep = saturatingTruncate(glm::fract(x) * shiftSteps);
        addRegion(atlas_.letter(style.font, character, pixelsPerEm, shiftStep),
                  {std::floor(x), std::round(baseline.y)}, color);
    });
}

void DrawList::model(const Model& model, const Rect& rect, const Quat& rotation, const Color& tint) {
    const glm::ivec2 size = glm::round(rect.size());
    if (size.x < 1 || size.y < 1) return;
    // The size in pixels is part of the atlas key, so a model whose rectangle keeps changing size
    // takes up new room each time.
    addRegion(atlas_.portrait(model.mesh(), rotation, size.x, size.y), glm::round(rect.center()), tint);
}

void DrawList::addRegion(const Atlas::Region& region, Vec2 origin, const Color& color) {
    // A space, or a picture that the atlas had no room for, draws nothing.
    if (region.size.x == 0) return;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        addVertex(origin + region.offset + corner * region.size, color, region.texel + corner * region.size);
    }
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

std::uint32_t DrawList::addVertex(Vec2 position, const Color& color, Vec2 texel) {
    vertices_.push_back({position, texel, packed(color)});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

// Triangles fan out from the first vertex: five points give 0-1-2, 0-2-3 and 0-3-4.
void DrawList::fillLoop(std::uint32_t first) {
    for (std::uint32_t i = 2; i < path_.points().size(); ++i) {
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
    }
}

// Both loops must come from the path as it is now, since its point count sets the number of quads.
// Four points give four quads when closed, the last leading back to the first, and three when
// open.
void DrawList::joinLoops(std::uint32_t inner, std::uint32_t outer, bool closed) {
    const auto count = static_cast<std::uint32_t>(path_.points().size());
    for (std::uint32_t i = 0; i < (closed ? count : count - 1); ++i) {
        const std::uint32_t next = (i + 1) % count;
        indices_.insert(indices_.end(),
                        {inner + i, outer + i, outer + next, inner + i, outer + next, inner + next});
    }
}

void DrawList::fillPath(const Fill& fill, float edgeWidth) {
    if (fill.from.a <= 0 && fill.to.a <= 0) return;
    const Rect bounds = path_.bounds();
    const int axis = fill.direction == Fill::Direction::Right ? 0 : 1;
    const auto colorAt = [&](Vec2 position) {
        return blend(fill.from, fill.to, fraction(position[axis] - bounds.min[axis], bounds.size()[axis]));
    };
    // Solid up to half the edge width inside the path, then fading to nothing as far outside. On a
    // snapped rectangle with a fringe of 1, the two loops run through pixel centres, so its
    // straight sides show no blur.
    const std::uint32_t inner = addLoop(-edgeWidth / 2, colorAt);
    fillLoop(inner);
    joinLoops(inner,
              addLoop(edgeWidth / 2, [&](Vec2 position) { return withOpacity(colorAt(position), 0); }));
}

void DrawList::strokePath(const Color& color, float thickness, bool closed) {
    if (color.a <= 0) return;
    // The fringe straddles the nominal edge: a thickness of 4 is solid to 1.5 on each side and
    // gone at 2.5. At 1 or below the core is 0, so thinner strokes all look the same.
    const float core = std::max(thickness - fringe, 0.0F) / 2;
    const auto clear = plain(withOpacity(color, 0));
    const std::uint32_t inner = addLoop(-core, plain(color));
    const std::uint32_t outer = addLoop(core, plain(color));
    joinLoops(addLoop(-core - fringe, clear), inner, closed);
    joinLoops(inner, outer, closed);
    joinLoops(outer, addLoop(core + fringe, clear), closed);
}

}  // namespace holdout
