#pragma once

#include <span>
#include <vector>

#include "platform/render/drawing/rect.h"

namespace holdout {

/// An outline on the screen. Each `trace` replaces it, reusing its memory.
class Path {
public:
    struct Point {
        Vec2 position;
        Vec2 outward;  ///< Moving every point by this moves the outline out by one pixel.
    };

    void traceRectangle(const Rect& rect, float cornerRadius);
    /// Clockwise from the top, over a share of a full turn. A full circle does not repeat its first point.
    void traceArc(Vec2 center, float radius, float share);
    void traceSegment(Vec2 from, Vec2 to);
    void tracePolygon(std::span<const Vec2> corners);

    std::span<const Point> points() const { return points_; }
    Rect bounds() const;

private:
    /// Angles are shares of a turn, clockwise from the top.
    void addArc(Vec2 center, float radius, float from, float to);

    std::vector<Point> points_;
};

}  // namespace holdout
