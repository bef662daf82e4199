/*
 * Paints a mesh on the CPU: its points are turned and scaled to fill a grid finer than the
 * picture, each triangle is drawn there in one flat colour with a depth test, and blocks of
 * samples are averaged into pixels. The share of a block that was hit becomes the pixel's opacity,
 * which smooths the outline.
 */
#include "platform/render/drawing/portrait.h"

#include <algorithm>
#include <limits>

#include "platform/render/model/mesh.h"
#include "platform/render/packed_color.h"

namespace holdout {
namespace {

constexpr int samplesAcrossPixel = 3;
// Here y points up, as normals are not mirrored the way the points are. The length is almost 1, so
// a unit normal gets a light between 0.35 and 1.25.
constexpr Vec3 towardLight{-0.35F, 0.72F, -0.6F};
constexpr float ambientLight = 0.8F;
constexpr float directLight = 0.45F;

/// Coloured samples, of which the nearest wins.
class SampleGrid {
public:
    SampleGrid(int width, int height)
        : width_(width), height_(height), samples_(static_cast<std::size_t>(width) * height) {}

    /// Draws only a triangle that faces the viewer.
    void drawTriangle(const Vec3& a, const Vec3& b, const Vec3& c, std::uint32_t color) {
        // Positive when a, b, c run clockwise on the grid. Triangles without area are dropped here
        // too, so the division below is by more than zero.
        const float area = side(a, b, c);
        if (area <= 0) return;
        const glm::ivec2 min = glm::max(glm::ivec2{glm::min(a, glm::min(b, c))}, 0);
        // The fitted mesh touches the grid's far edges, where a coordinate equals the width or
        // height and would index past the last sample.
        const glm::ivec2 max = glm::min(glm::ivec2{glm::max(a, glm::max(b, c))}, {width_ - 1, height_ - 1});
        for (int y = min.y; y <= max.y; ++y) {
            for (int x = min.x; x <= max.x; ++x) {
                const Vec2 point = Vec2{x, y} + 0.5F;
                // Each weight belongs to the corner opposite its side, and the three add up to the
                // area. A sample exactly on a shared side counts for both triangles, so no gap
                // opens between them.
                const Vec3 weights{side(b, c, point), side(c, a, point), side(a, b, point)};
                if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
                const float depth = glm::dot(weights, Vec3{a.z, b.z, c.z}) / area;
                if (depth < at(x, y).depth) at(x, y) = {depth, color};
            }
        }
    }

    std::uint32_t averagePixel(int x, int y) {
        Color sum{0};
        for (int i = 0; i < samplesAcrossPixel * samplesAcrossPixel; ++i) {
            sum += unpacked(at(x * samplesAcrossPixel + i % samplesAcrossPixel,
                               y * samplesAcrossPixel + i / samplesAcrossPixel)
                                .color);
        }
        // No sample was hit, and the colour below would be divided by zero.
        if (sum.a == 0) return Picture::clear;
        // With 3 of 9 samples hit, the colour is the mean of those 3 and the opacity is 1/3, so
        // empty samples do not darken the edge.
        return packed({Vec3{sum} / sum.a, sum.a / (samplesAcrossPixel * samplesAcrossPixel)});
    }

private:
    struct Sample {
        float depth = std::numeric_limits<float>::max();
        std::uint32_t color = 0;
    };

    // Twice the signed area of the triangle, positive if `point` is to the right of the way from
    // `from` to `to`, with y downward.
    static float side(Vec2 from, Vec2 to, Vec2 point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    }

    Sample& at(int x, int y) { return samples_[static_cast<std::size_t>(y) * width_ + x]; }

    int width_;
    int height_;
    std::vector<Sample> samples_;
};

/// The mesh's points in a grid of that size, y downward.
std::vector<Vec3> fittedPoints(const Mesh& mesh, const Quat& rotation, Vec2 size) {
    std::vector<Vec3> points;
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max = -min;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        points.push_back(rotation * vertex.position * Vec3{1, -1, 1});
        min = glm::min(min, points.back());
        max = glm::max(max, points.back());
    }
    // One scale for both axes keeps the proportions; the tighter axis decides it.
    const float scale = std::min(fraction(size.x, max.x - min.x), fraction(size.y, max.y - min.y));
    // Depth ends up centred on zero, which is enough because depths are only compared with each
    // other.
    for (Vec3& point : points) point = (point - (min + max) / 2.0F) * scale + Vec3{size / 2.0F, 0};
    return points;
}

std::uint32_t litColor(const Mesh::Vertex& vertex, const Quat& rotation) {
    const Vec3 normal = rotation * directionOf({vertex.normal[0], vertex.normal[1], vertex.normal[2]});
    const float light = normal == Vec3{0} ? 1 : ambientLight + directLight * glm::dot(normal, towardLight);
    // Opacity is forced to 1 because averagePixel counts the samples hit by adding up their
    // opacities.
    return packed({Vec3{unpacked(vertex.color)} * light, 1});
}

}  // namespace

Picture paintPortrait(const Mesh& mesh, const Quat& rotation, int width, int height) {
    const glm::ivec2 gridSize = glm::ivec2{width, height} * samplesAcrossPixel;
    SampleGrid grid(gridSize.x, gridSize.y);
    const std::vector<Vec3> points = fittedPoints(mesh, rotation, gridSize);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::uint32_t last = mesh.indices[i + 2];
        grid.drawTriangle(points[mesh.indices[i]], points[mesh.indices[i + 1]], points[last],
                          litColor(mesh.vertices[last], rotation));
    }

    Picture picture{-width / 2, -height / 2, width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.pixels.push_back(grid.averagePixel(x, y));
    }
    return picture;
}

}  // namespace holdout
