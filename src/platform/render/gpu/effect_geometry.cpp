/*
 * Turns a frame's bursts, streaks and trails into quads in world space. build() starts afresh from
 * the game time it is given: sparks and streaks become lines, trails become ribbons, and other
 * particles get a centre and two half axes, which are pulled toward the eye before the corners are
 * made. All of them gather in one unsorted list. Sorting comes last, since it needs the whole
 * list, and fills the quads that are handed out until the next build.
 */
#include "platform/render/gpu/effect_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/render/effects/particle.h"
#include "platform/render/effects/trail.h"
#include "platform/render/packed_color.h"

namespace holdout {
namespace {

// 12 bytes of position, 8 of point, 4 of colour, 1 each for shape and glow, and 2 unused.
static_assert(sizeof(EffectGeometry::Vertex) == 28,
              "the effect pass's vertex layout assumes packed vertices");
// addParticle() casts a look straight to a shape, so the two enums must keep the same order.
static_assert(static_cast<int>(EffectGeometry::Shape::Ring) == static_cast<int>(ParticleLook::Ring),
              "a particle's look is its shape");

/// Seconds of flight that a spark's streak shows behind it.
constexpr float sparkSeconds = 0.03F;
/// A chip seen edge on still shows this share of its length, so that it flickers rather than vanishes.
constexpr float thinnestChip = 0.25F;
/// Metres that a ring is lifted toward the eye, off the ground it usually lies on.
constexpr float ringLift = 0.05F;
/// Pixels across that a line is drawn at least.
constexpr float thinnestLinePixels = 1.5F;
/// Less opaque than this, a quad would change no pixel.
constexpr float faintest = 0.5F / 255;

// They run round the quad, so corners 0 and 2 lie opposite each other; sortFarToNear() relies on
// that to find the middle.
constexpr std::array<Vec2, 4> corners{Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}};

// The vector at length 1, or the fallback when it is too short to have a dependable direction;
// this also keeps a zero vector from being divided by its length.
Vec3 directionOr(const Vec3& vector, const Vec3& fallback) {
    const float length = glm::length(vector);
    return length > 1e-5F ? vector / length : fallback;
}

}  // namespace

void EffectGeometry::build(const Effects& effects, std::span<Trail* const> trails, const View& view,
                           double now) {
    unsorted_.clear();
    const Frustum frustum = view.frustum();
    for (const Effects::Burst& burst : effects.bursts()) addBurst(burst, view, frustum, now);
    for (const Effects::Streak& streak : effects.streaks()) addStreak(streak, view, now);
    for (const Trail* trail : trails) addTrail(*trail, now);
    sortFarToNear(view);
}

void EffectGeometry::addBurst(const Effects::Burst& burst, const View& view, const Frustum& frustum,
                              double now) {
    // A burst without a direction is taken to point up, which gives its rings an axis to lie
    // about.
    const Vec3 axis = directionOr(burst.direction, worldUp);
    for (std::size_t index = 0; index < burst.effect->size(); ++index) {
        const Spray& spray = (*burst.effect)[index];
        for (int each = 0; each < spray.count; ++each) {
            const std::optional<Particle> particle = particleAt(burst, index, each, now);
            if (particle && particle->color.a >= faintest) addParticle(*particle, spray, axis, view, frustum);
        }
    }
}

void EffectGeometry::addParticle(const Particle& particle, const Spray& spray, const Vec3& axis,
                                 const View& view, const Frustum& frustum) {
    const float half = particle.size / 2;
    if (spray.look == ParticleLook::Spark) {
        const Vec3 flight = particle.velocity * sparkSeconds;
        if (!frustum.overlaps({particle.position, Vec3{half + glm::length(flight)}})) return;
        const Vec3 along = directionOr(flight, view.rotation * worldUp);
        // The particle is the streak's head. At 10 m/s the tail lies 0.3 m behind it; a slow spark
        // still gets a streak as long as its size, and one at rest points up the screen.
        const Vec3 tail = particle.position - along * std::max(glm::length(flight), particle.size);
        addLine(tail, particle.position, particle.size, view, particle.color, spray.glows);
        return;
    }
    if (!frustum.overlaps({particle.position, Vec3{half}})) return;
    const Axes axes = spray.look == ParticleLook::Ring ? flatAbout(particle, axis, view)
                                                       : facing(particle, spray.look, view);
    add(axes, static_cast<Shape>(spray.look), packed(particle.color), spray.glows);
}

EffectGeometry::Axes EffectGeometry::facing(const Particle& particle, ParticleLook look, const View& view) {
    const float half = particle.size / 2;
    const float turn = glm::radians(particle.spin);
    const Vec3 right = view.rotation * worldRight;
    const Vec3 up = view.rotation * worldUp;
    // Both axes turn by the same angle and so stay at right angles: at a spin of 90 degrees, x
    // points up the screen and y to its left.
    Axes axes{particle.position, (right * std::cos(turn) + up * std::sin(turn)) * half,
              (up * std::cos(turn) - right * std::sin(turn)) * half};
    // The sign of the tumble does not matter here: -0.6 leaves 0.6 of the length, while 0.1 is
    // raised to 0.25.
    if (look == ParticleLook::Chip) axes.y *= std::max(std::abs(particle.tumble), thinnestChip);
    // A flat picture of something round: a wall or the ground then cuts it where the round thing's front
    // would meet it, not through its middle.
    return nearerTheEye(axes, half, view);
}

EffectGeometry::Axes EffectGeometry::flatAbout(const Particle& particle, const Vec3& axis, const View& view) {
    const float half = particle.size / 2;
    const auto [across, beside] = perpendicularsOf(axis);
    return nearerTheEye({particle.position, across * half, beside * half}, ringLift, view);
}

void EffectGeometry::addStreak(const Effects::Streak& streak, const View& view, double now) {
    const double life = streak.death - streak.birth;
    // Opacity falls evenly from birth to death: a streak born at 10.0 that dies at 10.2 has a
    // quarter left at 10.15. One with no lifetime keeps its full colour, which avoids a division
    // by zero.
    const float left = life > 0 ? clamp01(static_cast<float>((streak.death - now) / life)) : 1;
    const Color color = withOpacity(streak.color, left);
    if (color.a < faintest) return;
    addLine(streak.from, streak.to, streak.width, view, color, true);
}

void EffectGeometry::addTrail(const Trail& trail, double now) {
    const std::span<const Trail::Sample> samples = trail.samples();
    const auto colorAt = [&](const Trail::Sample& sample) {
        const auto age = static_cast<float>(now - sample.time);
        return packed(withOpacity(trail.color, trail.strength() * clamp01(1 - fraction(age, trail.seconds))));
    };
    // Each quad joins two neighbouring samples, so a trail with fewer than two shows nothing.
    // Neighbouring quads share a sample's ends and colour, and the ribbon has no seams.
    for (std::size_t index = 1; index < samples.size(); ++index) {
        const Trail::Sample& older = samples[index - 1];
        const Trail::Sample& newer = samples[index];
        const std::uint32_t olderColor = colorAt(older);
        const std::uint32_t newerColor = colorAt(newer);
        // The top byte of a packed colour is its opacity. A quad is skipped when both ends have
        // none; with one end still visible it is kept, and fades out along its length.
        if ((olderColor | newerColor) >> 24U == 0) continue;
        add(Quad{Vertex{older.base, corners[0], olderColor, Shape::Ribbon, true},
                 Vertex{newer.base, corners[1], newerColor, Shape::Ribbon, true},
                 Vertex{newer.tip, corners[2], newerColor, Shape::Ribbon, true},
                 Vertex{older.tip, corners[3], olderColor, Shape::Ribbon, true}});
    }
}

void EffectGeometry::addLine(const Vec3& tail, const Vec3& head, float width, const View& view,
                             const Color& color, bool glows) {
    const Vec3 center = (tail + head) / 2.0F;
    Vec3 along = (head - tail) / 2.0F;
    // A line shorter than it is wide is stretched about its centre into a square: at a width of
    // 0.1 m, a half length of 0.02 becomes 0.05. A line of no length takes the screen's up
    // direction.
    if (glm::length(along) < width / 2) along = directionOr(along, view.rotation * worldUp) * (width / 2);
    // Across the line and the line of sight, so that the quad shows its whole width; seen end on, it is a
    // dot.
    const Vec3 sight = directionOr(center - view.eye, view.rotation * worldForward);
    // Seen end on, the line and the line of sight are parallel and their cross product vanishes,
    // so the screen's right stands in.
    const Vec3 side = directionOr(glm::cross(along, sight), view.rotation * worldRight);
    // A line thinner than a pixel or two would break up as it crosses them: far off, it is drawn wider and
    // fainter, each end by itself.
    const auto endAt = [&](const Vec3& point) {
        const float metresPerPixel =
            (view.hasPerspective ? glm::distance(point, view.eye) : 1) / view.focalLength;
        const float drawn = std::max(width, thinnestLinePixels * metresPerPixel);
        return std::pair(side * (drawn / 2), packed(withOpacity(color, fraction(width, drawn))));
    };
    const auto [tailSide, tailColor] = endAt(center - along);
    const auto [headSide, headColor] = endAt(center + along);
    add(Quad{Vertex{center - along - tailSide, corners[0], tailColor, Shape::Spark, glows},
             Vertex{center - along + tailSide, corners[1], tailColor, Shape::Spark, glows},
             Vertex{center + along + headSide, corners[2], headColor, Shape::Spark, glows},
             Vertex{center + along - headSide, corners[3], headColor, Shape::Spark, glows}});
}

EffectGeometry::Axes EffectGeometry::nearerTheEye(const Axes& axes, float metres, const View& view) {
    const float distance = glm::distance(axes.center, view.eye);
    // At the eye itself there is no direction to move in, and the division below would be by zero.
    if (distance <= 0) return axes;
    // Shrunk toward the eye, the quad covers the same pixels as before.
    const float shrink = (distance - std::min(metres, distance / 2)) / distance;
    // Scaling centre and axes alike about the eye keeps the picture the same. At 10 m, a move of
    // 0.5 gives a factor of 0.95; at 0.6 m the move is held to 0.3 and the factor is 0.5, so the
    // quad never reaches the eye.
    return {view.eye + (axes.center - view.eye) * shrink, axes.x * shrink, axes.y * shrink};
}

void EffectGeometry::add(const Axes& axes, Shape shape, std::uint32_t color, bool glows) {
    Quad quad;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const Vec2 point = corners[corner];
        quad[corner] = {axes.center + axes.x * point.x + axes.y * point.y, point, color, shape, glows};
    }
    add(quad);
}

void EffectGeometry::add(const Quad& quad) {
    unsorted_.push_back(quad);
}

void EffectGeometry::sortFarToNear(const View& view) {
    const Vec3 forward = view.rotation * worldForward;
    order_.clear();
    for (std::size_t index = 0; index < unsorted_.size(); ++index) {
        const Quad& quad = unsorted_[index];
        const Vec3 center = (quad[0].position + quad[2].position) / 2.0F;
        // Depth is measured along the view's forward direction, not as the distance to the eye.
        // Small pairs of depth and index are sorted in place of whole quads of 112 bytes.
        order_.emplace_back(glm::dot(center - view.eye, forward), static_cast<std::uint32_t>(index));
    }
    // Stable, so that quads of equal depth keep the order in which they were added and do not swap
    // from frame to frame.
    std::ranges::stable_sort(order_, std::greater{}, &std::pair<float, std::uint32_t>::first);
    quads_.clear();
    for (const auto& [depth, index] : order_) quads_.push_back(unsorted_[index]);
}

}  // namespace holdout
