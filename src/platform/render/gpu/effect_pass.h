#pragma once

#include <cstddef>

#include "platform/render/gpu/effect_geometry.h"
#include "platform/render/gpu/gl_name.h"
#include "platform/render/gpu/shader_program.h"

namespace holdout {

class Scene;
struct Lighting;

/// Draws a scene's passing effects and trails over what is drawn, hidden by what is in front of them and
/// fogged like the meshes, in one call.
class EffectPass {
public:
    EffectPass();

    /// Needs the depths of the meshes.
    void draw(Scene& scene, const View& view, const Lighting& lighting);

private:
    /// Makes sure that the index buffer holds the triangles of at least that many quads.
    void indexQuads(std::size_t count);

    ShaderProgram program_;
    GlName vertexArray_{GlKind::VertexArray};
    GlName vertexBuffer_{GlKind::Buffer};
    GlName indexBuffer_{GlKind::Buffer};
    std::size_t indexedQuads_ = 0;
    EffectGeometry geometry_;
};

}  // namespace holdout
