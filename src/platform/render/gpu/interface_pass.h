#pragma once

#include "platform/core/maths.h"
#include "platform/render/gpu/gl_name.h"
#include "platform/render/gpu/shader_program.h"

namespace holdout {

class Atlas;
class DrawList;

/// Lays a draw list over what is already drawn, textured from the list's atlas. The atlas stays in the GPU's
/// memory, and only its changed rows are sent each frame, so always draw the same list.
class InterfacePass {
public:
    InterfacePass();

    void draw(DrawList& list, IVec2 pixels);

private:
    void uploadChanges(Atlas& atlas);

    ShaderProgram program_;
    GlName vertexArray_{GlKind::VertexArray};
    GlName vertices_{GlKind::Buffer};
    GlName indices_{GlKind::Buffer};
    GlName atlas_{GlKind::Texture};
    int atlasSide_ = 0;
};

}  // namespace holdout
