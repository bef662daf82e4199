#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>

namespace holdout {

/// One attribute of interleaved vertices: where the shaders find it, its values and where they lie in a
/// vertex.
struct VertexAttribute {
    enum class Reading { Float, Normalised, Integer };

    GLuint location;
    GLint count;
    GLenum type;
    std::size_t offset;  ///< Bytes from the start of a vertex.
    Reading reading = Reading::Float;
};

/// Describes the bound array buffer's vertices, each `stride` bytes long, to the bound vertex array.
void describeVertices(std::size_t stride, std::initializer_list<VertexAttribute> attributes);

/// Sets how the bound 2D texture is sampled; it never reaches past its edges.
void setSampling(GLint minifying, GLint magnifying);

}  // namespace holdout
