/*
 * Turns a list of attribute descriptions into vertex array state, and sets the filters and edge
 * rule of a 2D texture. Both functions act on whatever the caller has bound beforehand, and leave
 * those bindings as they are.
 */
#include "platform/render/gpu/gl_layout.h"

namespace holdout {

void describeVertices(std::size_t stride, std::initializer_list<VertexAttribute> attributes) {
    const auto strideBytes = static_cast<GLsizei>(stride);
    for (const VertexAttribute& attribute : attributes) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the library takes offsets into the buffer as pointers.
        const auto* offset = reinterpret_cast<const void*>(attribute.offset);
        glEnableVertexAttribArray(attribute.location);
        // Integers take a call of their own because the other one converts the values to floats,
        // which a shader input declared as an integer cannot read properly.
        if (attribute.reading == VertexAttribute::Reading::Integer) {
            glVertexAttribIPointer(attribute.location, attribute.count, attribute.type, strideBytes, offset);
        } else {
            const GLboolean normalised =
                attribute.reading == VertexAttribute::Reading::Normalised ? GL_TRUE : GL_FALSE;
            glVertexAttribPointer(attribute.location, attribute.count, attribute.type, normalised,
                                  strideBytes, offset);
        }
    }
}

void setSampling(GLint minifying, GLint magnifying) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnifying);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace holdout
