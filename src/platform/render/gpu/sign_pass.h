#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/drawing/atlas.h"
#include "platform/render/gpu/gl_name.h"
#include "platform/render/gpu/placed_meshes.h"
#include "platform/render/gpu/shader_program.h"
#include "platform/render/gpu/view.h"

namespace holdout {

struct Lighting;

/// Draws the lettering of meshes, with letters from an atlas of its own that is made to be scaled. Lettering
/// is lit like a face that looks the same way, without shadows, and is seen only from the front.
class SignPass {
public:
    SignPass();

    /// Over what is drawn, hidden by what is in front of it. Needs the depths of the solid meshes.
    void draw(const PlacedMeshes& meshes, const View& view, const Lighting& lighting);

private:
    struct Vertex {
        Vec3 position;
        Vec2 texel;
        std::uint32_t color;
    };

    void addSign(const Mesh::Sign& sign, const Mat4& place, const View& view, const Lighting& lighting);
    void addLetter(const Atlas::Region& region, const Vec3& origin, const Vec3& right, const Vec3& down,
                   std::uint32_t color);
    void uploadChanges();

    ShaderProgram program_;
    Atlas atlas_;
    GlName texture_{GlKind::Texture};
    GlName vertexArray_{GlKind::VertexArray};
    GlName vertexBuffer_{GlKind::Buffer};
    GlName indexBuffer_{GlKind::Buffer};
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace holdout
