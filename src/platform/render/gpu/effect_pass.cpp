/*
 * Draws a frame's effect quads over the scene in a single call. The constructor records the vertex
 * layout and a first set of indices; draw() then rebuilds the geometry, makes sure there are
 * enough indices, uploads the vertices and sets the blending and depth state for them.
 */
#include "platform/render/gpu/effect_pass.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/render/atmosphere.h"
#include "platform/render/gpu/gl_layout.h"
#include "platform/render/gpu/shaders.h"
#include "platform/render/scenery.h"

namespace holdout {
namespace {

using Vertex = EffectGeometry::Vertex;
/// Room for this many quads at first; the index buffer doubles whenever a frame needs more.
constexpr std::size_t firstQuadCount = 1024;

/// The light on smoke and dust: the ambient light of both sides, and half of the sun, since a puff is lit on
/// one side and seen from every side.
Vec3 lightOnPuffs(const Lighting& lighting) {
    return (Vec3{lighting.skyLight} + Vec3{lighting.groundLight}) / 2.0F + Vec3{lighting.sunColor} / 2.0F;
}

}  // namespace

// The vertex array must be bound first, since it remembers both the attribute layout and the index
// buffer.
EffectPass::EffectPass() : program_(effectShader()) {
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.id());
    using enum VertexAttribute::Reading;
    // The shape attribute reads two bytes, so it takes in `glows`, which directly follows `shape`
    // in the vertex.
    describeVertices(sizeof(Vertex),
                     {
                         {effectPositionAttribute, 3, GL_FLOAT, offsetof(Vertex, position)},
                         {shapePointAttribute, 2, GL_FLOAT, offsetof(Vertex, point)},
                         {shapeKindAttribute, 2, GL_UNSIGNED_BYTE, offsetof(Vertex, shape)},
                         {effectColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), Normalised},
                     });
    indexQuads(firstQuadCount);
    glBindVertexArray(0);
}

void EffectPass::draw(Scene& scene, const View& view, const Lighting& lighting) {
    geometry_.build(scene.system<Effects>(), scene.system<Scenery>().trails, view, scene.time().now());
    const std::span<const EffectGeometry::Quad> quads = geometry_.quads();
    if (quads.empty()) return;

    glBindVertexArray(vertexArray_.id());
    // This may bind the index buffer, a binding that belongs to the current vertex array, so it
    // has to follow the bind above.
    indexQuads(quads.size());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);

    program_.use();
    glUniformMatrix4fv(program_.uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    setFog(program_, view, lighting);
    const Vec3 light = lightOnPuffs(lighting);
    glUniform3fv(program_.uniform("light"), 1, glm::value_ptr(light));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Quads are tested against the scene's depth but write none of their own, or a nearer one
    // could hide parts of others that should show through it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source colour is added whole and its alpha says how much of the background goes: alpha 0
    // purely adds light, alpha 1 replaces what is behind. One blend state thus serves glowing and
    // covering quads in their sorted order.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_INT, nullptr);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
    // Depth writes have to come back on, since the mask also stops glClear from clearing the depth
    // buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void EffectPass::indexQuads(std::size_t count) {
    if (count <= indexedQuads_) return;
    // Doubling keeps rebuilds rare as counts creep up: from 1024, a frame of 1500 quads makes room
    // for 2048, and one of 5000 for exactly 5000.
    indexedQuads_ = std::max(count, indexedQuads_ * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(indexedQuads_ * 6);
    // Four vertices a quad: the second one gets 4 5 6 and 4 6 7.
    for (std::uint32_t first = 0; first < indexedQuads_ * 4; first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

}  // namespace holdout
