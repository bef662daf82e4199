/*
 * Makes the points and faces of each basic shape, which the baker later scales and places. Most
 * shapes fill a box of size 1 around the origin; lofts and prisms take their coordinates from the
 * scene. Nearly everything is either a stack of rings joined by `loft` or an outline extruded by
 * `prism`, while the torus joins its rings in a circle. The helpers pass corners around as indices
 * into the growing list of points.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "platform/render/model/model.h"
#include "platform/render/model/solid.h"

namespace holdout {
namespace {

using Corner = Solid::Corner;
constexpr float pi = std::numbers::pi_v<float>;
constexpr int usualSides = 8;

/// A level cross-section of a loft.
struct Ring {
    float y;
    Vec2 half;  ///< Half the width and half the depth.
    float z = 0;
    float squareness = 0;  ///< 0 is an oval and 1 a rectangle.

    bool isPoint() const { return half == Vec2{0}; }
};

/// A corner of a regular polygon that has a flat side toward +z. With flat sides toward all four
/// directions, those sides lie at distance 1; otherwise the corners do.
Vec2 polygonCorner(int index, int sides) {
    const float step = 2 * pi / static_cast<float>(sides);
    // The half step puts +z midway between two corners. For 4 sides the corners come out at 1, 1
    // and its mirror images, so a ring with half sizes of 0.5 is a square of width 1.
    const float angle = (static_cast<float>(index) + 0.5F) * step;
    return Vec2{std::sin(angle), std::cos(angle)} / (sides % 4 == 0 ? std::cos(step / 2) : 1);
}

Vec2 squared(Vec2 corner, float squareness) {
    if (squareness == 0) return corner;
    // The exponent falls from 1 to 0 as squareness rises, which moves coordinates below 1 outward:
    // at 0.5, 0.25 becomes 0.5. At 1 both coordinates become 1 or -1, a corner of the rectangle.
    const auto pushedOut = [&](float x) { return std::copysign(std::pow(std::abs(x), 1 - squareness), x); };
    return {pushedOut(corner.x), pushedOut(corner.y)};
}

/// Adds a ring's points and returns its corners, all the same one where the ring is a point.
std::vector<Corner> addRing(Solid& solid, const Ring& ring, int sides) {
    std::vector<Corner> corners;
    for (int i = 0; i < sides; ++i) {
        if (i == 0 || !ring.isPoint()) {
            const Vec2 offset = squared(polygonCorner(i, sides), ring.squareness) * ring.half;
            solid.points.emplace_back(offset.x, ring.y, ring.z + offset.y);
        }
        // A point ring repeats its one index `sides` times, so that `joinLoops` can still pair it
        // corner by corner with a full ring.
        corners.push_back(static_cast<Corner>(solid.points.size() - 1));
    }
    return corners;
}

// Both loops need the same length. Where one is a point, two corners of each quad coincide and it
// is in effect a triangle.
void joinLoops(Solid& solid, const std::vector<Corner>& from, const std::vector<Corner>& to) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::size_t next = (i + 1) % from.size();
        solid.addFace({from[i], from[next], to[next], to[i]});
    }
}

Solid loft(const std::vector<Ring>& rings, int sides) {
    Solid solid;
    std::vector<Corner> below = addRing(solid, rings.front(), sides);
    // The first cap runs backwards, so that it faces away from the last one.
    solid.addFace(std::vector<Corner>(below.rbegin(), below.rend()));
    for (const Ring& ring : std::span(rings).subspan(1)) {
        std::vector<Corner> above = addRing(solid, ring, sides);
        joinLoops(solid, below, above);
        below = std::move(above);
    }
    solid.addFace(below);
    return solid;
}

std::vector<Ring> ringsOf(std::span<const float> numbers, float squareness) {
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < numbers.size(); i += 4) {
        // The order is y, half width, half depth, z. The count must be a multiple of 4, which is
        // checked when the model loads.
        rings.push_back({numbers[i], {numbers[i + 1], numbers[i + 2]}, numbers[i + 3], squareness});
    }
    return rings;
}

/// Rings from a rim of width 1 at `rimY` to a pole `height` above it.
std::vector<Ring> domeRings(float rimY, float height, int sides) {
    // About a quarter as many bands as sides keeps faces of similar proportions: 8 sides give 2
    // bands and 16 give 4.
    const int bands = std::max(2, (sides + 2) / 4);
    std::vector<Ring> rings;
    for (int i = 0; i < bands; ++i) {
        const float latitude = pi / 2 * static_cast<float>(i) / static_cast<float>(bands);
        rings.push_back({rimY + height * std::sin(latitude), Vec2{std::cos(latitude) / 2}});
    }
    // The pole is written as an exact zero, because a rounded cosine might not be, and `isPoint`
    // compares exactly.
    rings.push_back({rimY + height, Vec2{0}});
    return rings;
}

/// Two domes, each `capHeight` of the whole height: one half makes a sphere.
std::vector<Ring> capsuleRings(float capHeight, int sides) {
    // The lower dome has a negative height and runs from rim to pole, so it is reversed to lead
    // upward.
    std::vector<Ring> rings = domeRings(capHeight - 0.5F, -capHeight, sides);
    std::ranges::reverse(rings);
    // At 0.5 both rims lie at y = 0, and keeping both would add a band without height.
    if (capHeight >= 0.5F) rings.pop_back();
    for (const Ring& ring : domeRings(0.5F - capHeight, capHeight, sides)) rings.push_back(ring);
    return rings;
}

Solid torus(float thickness, int sides) {
    constexpr int tubeSides = 4;
    Solid solid;
    std::vector<std::vector<Corner>> loops;
    for (int i = 0; i < tubeSides; ++i) {
        // The tube's corners lie at 0.5 and -0.5. The outer radius stays 0.5 and the inner one is
        // 0.5 less the thickness: 0.25 leaves a hole of radius 0.25, and 0.5 closes it.
        const Vec2 offset = polygonCorner(i, tubeSides) / 2.0F;
        loops.push_back(addRing(solid, {offset.y, Vec2{0.5F + (offset.x - 0.5F) * thickness}}, sides));
    }
    // The last loop joins the first again, so the tube needs no caps.
    for (std::size_t i = 0; i < loops.size(); ++i) joinLoops(solid, loops[i], loops[(i + 1) % loops.size()]);
    return solid;
}

// Twice the signed area of the triangle: positive if a, b, c run counter-clockwise, zero if they
// lie on a line.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts a counter-clockwise polygon into triangles by clipping its ears.
std::vector<std::array<Corner, 3>> triangulate(const std::vector<Vec2>& outline) {
    std::vector<Corner> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto triangleAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<Corner, 3>& ear) {
        const Vec2 a = outline[ear[0]];
        const Vec2 b = outline[ear[1]];
        const Vec2 c = outline[ear[2]];
        // An ear must not bend inward or hold another corner. The strict tests keep the ear's own
        // corners from counting as inside, while the loose one rejects a corner that lies on the
        // cut from c to a.
        return turn(a, b, c) >= 0 && std::ranges::none_of(left, [&](Corner other) {
                   const Vec2 p = outline[other];
                   return turn(a, b, p) > 0 && turn(b, c, p) > 0 && turn(c, a, p) >= 0;
               });
    };

    std::vector<std::array<Corner, 3>> triangles;
    // Each round removes one corner, so the loop ends even without ears, and n corners give n - 2
    // triangles.
    while (left.size() >= 3) {
        // An outline that crosses itself may have no ear: then the last corner goes.
        std::size_t tip = 0;
        while (tip + 1 < left.size() && !isEar(triangleAt(tip))) ++tip;
        triangles.push_back(triangleAt(tip));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
    }
    return triangles;
}

Solid prism(std::span<const float> numbers) {
    std::vector<Vec2> outline;
    for (std::size_t i = 0; i < numbers.size(); i += 2) outline.emplace_back(numbers[i], numbers[i + 1]);
    float area = 0;
    // A fan from the first corner sums to twice the signed area, even for a hollow outline. Its
    // sign tells the direction, which `triangulate` needs to be counter-clockwise.
    for (std::size_t i = 2; i < outline.size(); ++i) area += turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);

    Solid solid;
    const auto addSide = [&](float x) {
        std::vector<Corner> corners;
        for (const Vec2& corner : outline) {
            corners.push_back(static_cast<Corner>(solid.points.size()));
            // An outline's first number is z and its second is y; the prism is extruded along x.
            solid.points.emplace_back(x, corner.y, corner.x);
        }
        return corners;
    };
    const std::vector<Corner> right = addSide(0.5F);
    const std::vector<Corner> left = addSide(-0.5F);
    joinLoops(solid, right, left);
    for (const auto& [a, b, c] : triangulate(outline)) {
        // The two ends look in opposite directions, so their corners run in opposite orders.
        solid.addFace({left[a], left[b], left[c]});
        solid.addFace({right[c], right[b], right[a]});
    }
    return solid;
}

}  // namespace

Solid solidOf(const Model& shape) {
    const int sides = shape.sides != 0 ? shape.sides : usualSides;
    const Vec3& size = shape.pose.scale;
    const Ring base{-0.5F, Vec2{0.5F}};
    switch (shape.shape) {
        case ModelShape::Box:
            // A box has 4 sides whatever the model says. Taper scales the top alone, and a taper
            // of 0 makes a pyramid.
            return loft({base, {0.5F, shape.taper / 2.0F}}, 4);
        case ModelShape::Cylinder:
            return loft({base, {0.5F, shape.taper / 2.0F}}, sides);
        case ModelShape::Cone:
            return loft({base, {0.5F, Vec2{0}}}, sides);
        case ModelShape::Sphere:
            return loft(capsuleRings(0.5F, sides), sides);
        case ModelShape::Dome:
            return loft(domeRings(-0.5F, 1, sides), sides);
        case ModelShape::Capsule:
            // The caps are a fraction of the height, so they depend on the real size. Clamping and
            // halving keep that fraction from 0 to 0.5, where the capsule is a sphere.
            return loft(capsuleRings(clamp01(fraction(std::min(size.x, size.z), size.y)) / 2, sides), sides);
        case ModelShape::Loft:
            return loft(ringsOf(shape.points, shape.squareness), sides);
        case ModelShape::Torus:
            return torus(shape.thickness, sides);
        case ModelShape::Wedge:
            // A right triangle, upright at the -z end and sloping down toward +z.
            return prism(std::array{-0.5F, -0.5F, 0.5F, -0.5F, -0.5F, 0.5F});
        case ModelShape::Prism:
            return prism(shape.points);
        // The baker handles these two before it asks for a solid, so they have no points here.
        case ModelShape::Group:
        case ModelShape::Text:
            break;
    }
    return {};
}

}  // namespace holdout
