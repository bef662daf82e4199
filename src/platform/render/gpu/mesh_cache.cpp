/*
 * Keeps a vertex array and its two buffers for each mesh serial. bind() finds or makes the entry
 * and stamps it with the current frame; endFrame() counts the frame and drops entries whose stamp
 * is too old.
 */
#include "platform/render/gpu/mesh_cache.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "platform/render/gpu/gl_layout.h"
#include "platform/render/gpu/shaders.h"
#include "platform/render/model/mesh.h"

namespace holdout {
namespace {

/// Frames after which a mesh that was not drawn is let go: a few seconds, so that a look put away and taken
/// out again is not uploaded twice.
constexpr int framesKept = 300;

using Vertex = Mesh::Vertex;
// Three floats, three bytes of normal, one of joint and four of colour: 12 + 3 + 1 + 4 = 20.
static_assert(sizeof(Vertex) == 20, "the vertex layout below assumes packed vertices");

}  // namespace

void MeshCache::bind(const Mesh& mesh) {
    // The serial alone decides what is new: a mesh changed under the same serial keeps its old
    // upload.
    const auto [entry, isNew] = entries_.try_emplace(mesh.serial);
    entry->second.lastFrame = frame_;
    glBindVertexArray(entry->second.vertexArray.id());
    // Has to follow the binding, since the index buffer and the attributes are recorded in the
    // bound vertex array.
    if (isNew) upload(mesh, entry->second);
}

void MeshCache::endFrame() {
    ++frame_;
    // A mesh last drawn in frame 10 stays through frame 310 and goes when the count reaches 311.
    // Erasing deletes its GL objects, so the context must be current.
    std::erase_if(entries_, [&](const auto& entry) { return frame_ - entry.second.lastFrame > framesKept; });
}

void MeshCache::upload(const Mesh& mesh, const Entry& entry) {
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertices.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);

    using enum VertexAttribute::Reading;
    describeVertices(sizeof(Vertex),
                     {
                         {positionAttribute, 3, GL_FLOAT, offsetof(Vertex, position)},
                         {normalAttribute, 3, GL_BYTE, offsetof(Vertex, normal), Normalised},
                         {jointAttribute, 1, GL_BYTE, offsetof(Vertex, joint), Integer},
                         {colorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), Normalised},
                     });
}

}  // namespace holdout
