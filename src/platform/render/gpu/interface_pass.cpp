/*
 * Sends a draw list's vertices and indices anew for each draw, but of its atlas just the rows that
 * changed, then draws everything in one blended call. The constructor records the vertex layout
 * and the texture's sampling once, and later draws rely on the vertex array and the texture to
 * remember them.
 */
#include "platform/render/gpu/interface_pass.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "platform/render/drawing/draw_list.h"
#include "platform/render/gpu/gl_layout.h"
#include "platform/render/gpu/shaders.h"

namespace holdout {
namespace {

// The scene pass keeps its shadow map on unit 0, so neither texture pushes the other out.
constexpr int atlasUnit = 1;

using Vertex = DrawList::Vertex;
// Two floats of position, two of texel and four bytes of colour: 8 + 8 + 4 = 20.
static_assert(sizeof(Vertex) == 20, "the vertex layout below assumes packed vertices");

}  // namespace

InterfacePass::InterfacePass() : program_(interfaceShader()) {
    program_.setSampler("atlas", atlasUnit);

    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    // The vertex array remembers this binding, so draw() can fill and use the indices without
    // binding them again. It does not remember the array buffer, which draw() therefore binds
    // itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
    using enum VertexAttribute::Reading;
    describeVertices(sizeof(Vertex),
                     {
                         {screenAttribute, 2, GL_FLOAT, offsetof(Vertex, position)},
                         {texelAttribute, 2, GL_FLOAT, offsetof(Vertex, texel)},
                         {tintAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), Normalised},
                     });
    glBindVertexArray(0);

    // Letters and icons are drawn one texel to a pixel, and a plain shape samples one white texel: nearest
    // sampling keeps them sharp and never reaches into a neighbour.
    glActiveTexture(GL_TEXTURE0 + atlasUnit);
    glBindTexture(GL_TEXTURE_2D, atlas_.id());
    setSampling(GL_NEAREST, GL_NEAREST);
}

void InterfacePass::draw(DrawList& list, IVec2 pixels) {
    // Comes before the early return, so that a list with nothing to draw still has its atlas
    // changes sent.
    uploadChanges(list.atlas());
    if (list.indices().empty()) return;

    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size_bytes()),
                 list.vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size_bytes()),
                 list.indices().data(), GL_STREAM_DRAW);

    program_.use();
    glUniform2f(program_.uniform("screenSize"), static_cast<float>(pixels.x), static_cast<float>(pixels.y));
    glUniform1f(program_.uniform("atlasSide"), static_cast<float>(atlasSide_));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(list.indices().size()), GL_UNSIGNED_INT, nullptr);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void InterfacePass::uploadChanges(Atlas& atlas) {
    glActiveTexture(GL_TEXTURE0 + atlasUnit);
    glBindTexture(GL_TEXTURE_2D, atlas_.id());
    // New storage has undefined texels, so after a change of side this relies on takeChanges() to
    // return every row that is in use.
    if (atlasSide_ != atlas.side()) {
        atlasSide_ = atlas.side();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlasSide_, atlasSide_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    const Atlas::Rows changes = atlas.takeChanges();
    // The changes are whole rows: 2048 pixels at a side of 512 are 4 rows. The side divides here,
    // so it must not be 0.
    const auto rows = static_cast<GLsizei>(changes.pixels.size() / static_cast<std::size_t>(atlasSide_));
    if (rows == 0) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changes.first, atlasSide_, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    changes.pixels.data());
}

}  // namespace holdout
