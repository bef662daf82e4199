/*
 * Makes one graphics object on construction and deletes it on destruction, both times choosing the
 * library's call by the stored kind.
 */
#include "platform/render/gpu/gl_name.h"

#include <GLES3/gl3.h>

#include <type_traits>

namespace holdout {

// The generating calls write straight into `id_` through a pointer, so the two types have to be
// the same, not just equally large.
static_assert(std::is_same_v<GLuint, unsigned>, "GL names are kept as unsigned");

GlName::GlName(GlKind kind) : kind_(kind) {
    switch (kind_) {
        case GlKind::Buffer:
            glGenBuffers(1, &id_);
            break;
        case GlKind::Texture:
            glGenTextures(1, &id_);
            break;
        case GlKind::VertexArray:
            glGenVertexArrays(1, &id_);
            break;
        case GlKind::Framebuffer:
            glGenFramebuffers(1, &id_);
            break;
        case GlKind::Program:
            id_ = glCreateProgram();
            break;
    }
}

GlName::~GlName() {
    // If no name could be made, `id_` is still 0, which the deleting calls silently ignore.
    switch (kind_) {
        case GlKind::Buffer:
            glDeleteBuffers(1, &id_);
            break;
        case GlKind::Texture:
            glDeleteTextures(1, &id_);
            break;
        case GlKind::VertexArray:
            glDeleteVertexArrays(1, &id_);
            break;
        case GlKind::Framebuffer:
            glDeleteFramebuffers(1, &id_);
            break;
        case GlKind::Program:
            glDeleteProgram(id_);
            break;
    }
}

}  // namespace holdout
