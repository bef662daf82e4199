#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/maths.h"

namespace holdout {

struct Model;

/// A model as triangles. A triangle takes its normal and colour from its last vertex, which lets flat faces
/// share their corners.
struct Mesh : std::enable_shared_from_this<Mesh> {
    /// Joint 0 is the renderer's own object.
    static constexpr std::size_t mostJoints = 40;

    struct Vertex {
        Vec3 position;
        std::array<std::int8_t, 3> normal;  ///< Zero on a face that glows.
        std::int8_t joint;
        std::uint32_t color;
    };

    /// Shapes that lie near each other and are drawn or culled together, the largest first.
    struct Chunk {
        struct Detail {
            float size;                ///< Metres: the root of the area that the shape can cover.
            std::uint32_t indexCount;  ///< Of this shape and all larger ones.
        };

        Bounds bounds;
        bool isTranslucent = false;
        std::uint32_t firstIndex = 0;
        std::vector<Detail> details;

        /// How many indices draw the shapes of at least that size.
        std::uint32_t indexCountDownTo(float size) const;
    };

    /// A line of lettering; `right` and `up` are as long as a capital is tall.
    struct Sign {
        std::string text;
        Vec3 center;
        Vec3 right;
        Vec3 up;
        Color color;
        bool glows;
        std::int8_t joint;
    };

    int serial = 0;  ///< No two meshes have the same, so caches can outlive them.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Chunk> chunks;
    std::vector<Sign> signs;
    std::vector<std::string> jointNames;  ///< Of joints 1 and up.
    Bounds bounds;
};

/// Throws `DataError` for a model with too many joints.
std::shared_ptr<const Mesh> bake(const Model& model);

}  // namespace holdout
