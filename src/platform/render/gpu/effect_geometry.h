#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/effects/effects.h"
#include "platform/render/gpu/view.h"

namespace holdout {

class Trail;
struct Particle;

/// The quads that show a frame's passing effects: particles, tracers and trails. They are made on the
/// processor, so that the GPU draws them all in one call, and kept far to near, so that what is seen through
/// covers what lies behind it. A glowing quad adds its light and covers nothing.
class EffectGeometry {
public:
    /// What the fragment shader draws on a quad. The first five are the particle looks.
    enum class Shape : std::uint8_t { Puff, Chip, Spark, Star, Ring, Ribbon };

    struct Vertex {
        Vec3 position;
        /// Where in its shape: -1..1 each way. Along a spark or tracer, y runs from its tail to its head;
        /// across a ribbon, from its base to its tip.
        Vec2 point;
        std::uint32_t color;  ///< Packed, opacity included.
        Shape shape;
        bool glows;
        std::array<std::uint8_t, 2> unused{};
    };
    /// Corners at the points (-1, -1), (1, -1), (1, 1), (-1, 1): two triangles 0 1 2 and 0 2 3.
    using Quad = std::array<Vertex, 4>;

    /// Replaces the quads with those of the effects and trails seen through `view` at game time `now`.
    void build(const Effects& effects, std::span<Trail* const> trails, const View& view, double now);

    std::span<const Quad> quads() const { return quads_; }

private:
    struct Axes {
        Vec3 center;
        Vec3 x;  ///< Half the quad, each way.
        Vec3 y;
    };

    void addBurst(const Effects::Burst& burst, const View& view, const Frustum& frustum, double now);
    void addParticle(const Particle& particle, const Spray& spray, const Vec3& axis, const View& view,
                     const Frustum& frustum);
    /// Turned to the eye, and about the line of sight by the particle's spin.
    static Axes facing(const Particle& particle, ParticleLook look, const View& view);
    /// Lying flat about `axis`.
    static Axes flatAbout(const Particle& particle, const Vec3& axis, const View& view);
    void addStreak(const Effects::Streak& streak, const View& view, double now);
    void addTrail(const Trail& trail, double now);
    /// A line from `tail` to `head`, as wide as `width`, turned to face the eye.
    void addLine(const Vec3& tail, const Vec3& head, float width, const View& view, const Color& color,
                 bool glows);
    /// Moved that far toward the eye, no more than halfway, and shrunk to cover the same pixels.
    static Axes nearerTheEye(const Axes& axes, float metres, const View& view);
    void add(const Axes& axes, Shape shape, std::uint32_t color, bool glows);
    void add(const Quad& quad);
    void sortFarToNear(const View& view);

    std::vector<Quad> unsorted_;
    std::vector<std::pair<float, std::uint32_t>> order_;
    std::vector<Quad> quads_;
};

}  // namespace holdout
