#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/codec.h"

namespace holdout {

struct Mesh;

enum class ModelShape { Group, Box, Wedge, Cylinder, Cone, Sphere, Dome, Capsule, Torus, Loft, Prism, Text };

constexpr auto namesOf(ModelShape /*shape*/) {
    return std::to_array<std::string_view>({"Group", "Box", "Wedge", "Cylinder", "Cone", "Sphere", "Dome",
                                            "Capsule", "Torus", "Loft", "Prism", "Text"});
}

/// A coloured shape, or a group of models. scenes/common/shapes.lua tells how a scene writes one.
struct Model {
    ModelShape shape = ModelShape::Group;
    Pose pose;  ///< Its scale is the shape's size in metres.
    std::optional<Color> color;
    std::string_view joint;
    bool isMirrored = false;
    bool glows = false;
    int sides = 0;  ///< 0 leaves it to the shape.
    Vec2 taper{1};
    float thickness = 0.25F;
    float squareness = 0;
    std::vector<float> points;  ///< A loft's rings or a prism's outline.
    std::string_view text;
    std::vector<Shared<Model>> parts;

    /// Its triangles, made on first use: a model that is never seen costs none.
    const Mesh& mesh() const;

private:
    mutable std::shared_ptr<const Mesh> mesh_;
};

template <>
struct Codec<Model> {
    static void load(Model& model, const Value& value, Resolver& resolver);
    static Reading read(const Model& model);
};

}  // namespace holdout
