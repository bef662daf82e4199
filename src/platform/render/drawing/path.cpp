/*
 * Turns shapes into points that each carry the direction in which a wider outline would move them.
 * Rounded rectangles and circles are chains of arcs that run clockwise on the screen, while a
 * polygon's corners take their direction from the two sides that meet there.
 */
#include "platform/render/drawing/path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace holdout {
namespace {

/// Steps in a full circle, per root of its radius in pixels: keeps every step within 0.2 pixels of the curve.
constexpr float arcSteps = 5.5F;
constexpr float longestMitre = 3;

// A step to the right gives {0, -1}, which is up on the screen. Equal points give zero, as they
// have no direction to normalise.
Vec2 normalOf(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return along == Vec2{0} ? along : glm::normalize(Vec2{along.y, -along.x});
}

}  // namespace

void Path::traceRectangle(const Rect& rect, float cornerRadius) {
    const float radius = std::min({cornerRadius, rect.size().x / 2, rect.size().y / 2});
    if (radius < 1) {
        points_ = {{{rect.max.x, rect.min.y}, {1, -1}},
                   {rect.max, {1, 1}},
                   {{rect.min.x, rect.max.y}, {-1, 1}},
                   {rect.min, {-1, -1}}};
        return;
    }
    const Rect centers = rect.grown(-radius);
    points_.clear();
    addArc({centers.max.x, centers.min.y}, radius, 0, 0.25F);
    addArc(centers.max, radius, 0.25F, 0.5F);
    addArc({centers.min.x, centers.max.y}, radius, 0.5F, 0.75F);
    addArc(centers.min, radius, 0.75F, 1);
}

void Path::traceArc(Vec2 center, float radius, float share) {
    points_.clear();
    addArc(center, radius, 0, clamp01(share));
    // The last point of a full turn falls on the first.
    if (share >= 1) points_.pop_back();
}

void Path::traceSegment(Vec2 from, Vec2 to) {
    const Vec2 normal = normalOf(from, to);
    points_ = {{from, normal}, {to, normal}};
}

void Path::tracePolygon(std::span<const Vec2> corners) {
    points_.clear();
    Vec2 middle{0};
    for (const Vec2& corner : corners) middle += corner / static_cast<float>(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 before = corners[(i + corners.size() - 1) % corners.size()];
        const Vec2 after = corners[(i + 1) % corners.size()];
        const Vec2 mean = (normalOf(before, corners[i]) + normalOf(corners[i], after)) / 2.0F;
        // Normals {0, -1} and {1, 0} have the mean {0.5, -0.5}, whose squared length is 0.5, so
        // the mitre is {1, -1} and moves both sides out by one pixel. The lower bound of 1/9 keeps
        // a sharp corner's mitre at most 3 long.
        const Vec2 mitre = mean / std::max(glm::dot(mean, mean), 1 / (longestMitre * longestMitre));
        // With the corners in the other winding the normals point toward the middle, so the mitre
        // is turned round.
        points_.push_back(
            {corners[i], glm::dot(normalOf(corners[i], after), corners[i] - middle) < 0 ? -mitre : mitre});
    }
}

// The path must hold at least one point.
Rect Path::bounds() const {
    Rect bounds{points_.front().position, points_.front().position};
    for (const Point& point : points_) {
        bounds = {glm::min(bounds.min, point.position), glm::max(bounds.max, point.position)};
    }
    return bounds;
}

void Path::addArc(Vec2 center, float radius, float from, float to) {
    // A quarter turn at radius 16 gives 5.5 * 4 * 0.25 = 5.5, cut to 5, so 7 steps and 8 points.
    const int steps = 2 + saturatingTruncate(arcSteps * std::sqrt(std::max(radius, 1.0F)) * (to - from));
    for (int step = 0; step <= steps; ++step) {
        const float turns = blend(from, to, static_cast<float>(step) / static_cast<float>(steps));
        const float angle = 2 * std::numbers::pi_v<float> * turns;
        const Vec2 outward{std::sin(angle), -std::cos(angle)};
        points_.push_back({center + outward * radius, outward});
    }
}

}  // namespace holdout
