#include "platform/render/gpu/gl_name.h"

#include <GLES3/gl3.h>

#include <type_traits>
#include <utility>

namespace holdout {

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
    release();
}

GlName::GlName(GlName&& other) noexcept : kind_(other.kind_), id_(std::exchange(other.id_, 0)) {}

GlName& GlName::operator=(GlName&& other) noexcept {
    if (this != &other) {
        release();
        kind_ = other.kind_;
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void GlName::release() noexcept {
    if (id_ == 0) return;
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
    id_ = 0;
}

}  // namespace holdout
