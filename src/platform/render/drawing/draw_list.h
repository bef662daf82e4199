#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/maths.h"
#include "platform/render/drawing/atlas.h"
#include "platform/render/drawing/path.h"
#include "platform/render/drawing/rect.h"
#include "platform/render/drawing/text.h"

namespace holdout {

struct Model;

/// One colour, or a gradient across a shape.
struct Fill {
    enum class Direction { Down, Right };

    Fill(const Color& color) : from(color), to(color) {}
    Fill(const Color& from, const Color& to, Direction direction = Direction::Down)
        : from(from), to(to), direction(direction) {}

    Color from;
    Color to;
    Direction direction = Direction::Down;
};

/// Flat shapes and text with smooth edges, in screen pixels and in the order of drawing. It needs no GPU: it
/// collects triangles for the renderer to lay over the scene.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 texel;           ///< In the atlas.
        std::uint32_t color;  ///< Red in the lowest byte.
    };

    void clear();

    void rectangle(const Rect& rect, const Fill& fill, float cornerRadius = 0);
    /// A border that lies inside `rect`.
    void outline(const Rect& rect, const Color& color, float thickness, float cornerRadius = 0);
    /// A rectangle whose edge fades out over `blur` pixels: a drop shadow or a glow.
    void shadow(const Rect& rect, const Color& color, float blur, float cornerRadius = 0);
    /// Clear in the middle and `color` at the edges.
    void vignette(const Rect& rect, const Color& color);
    void circle(Vec2 center, float radius, const Fill& fill);
    /// A ring inside `radius`, or the share of it that runs clockwise from the top.
    void ring(Vec2 center, float radius, float thickness, const Color& color, float share = 1);
    /// A line through the points, with round ends and corners.
    void line(std::span<const Vec2> points, float thickness, const Color& color);
    /// A convex polygon, in either winding.
    void polygon(std::span<const Vec2> points, const Fill& fill);
    /// One line of text that starts at the left end of its baseline.
    void text(std::string_view line, Vec2 baseline, const TextStyle& style, const Color& color);
    /// A small picture of a model, turned by `rotation`, seen along z and fitted into `rect`: an item's icon.
    /// Each size and rotation is painted once and kept, so do not animate them.
    void model(const Model& model, const Rect& rect, const Quat& rotation, const Color& tint = Color{1});

    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const std::uint32_t> indices() const { return indices_; }
    Atlas& atlas() { return atlas_; }

private:
    static constexpr int atlasSide = 2048;

    std::uint32_t addVertex(Vec2 position, const Color& color, Vec2 texel = Atlas::solidTexel);
    /// Adds a vertex for each point of the path, moved outward by `offset`, and returns the first one's
    /// index.
    template <class ColorAt>
    std::uint32_t addLoop(float offset, ColorAt colorAt);
    void addRegion(const Atlas::Region& region, Vec2 origin, const Color& color);
    void fillLoop(std::uint32_t first);
    void joinLoops(std::uint32_t inner, std::uint32_t outer, bool closed = true);
    void fillPath(const Fill& fill, float edgeWidth);
    void strokePath(const Color& color, float thickness, bool closed);

    Path path_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Atlas atlas_{atlasSide, 0};
};

}  // namespace holdout
