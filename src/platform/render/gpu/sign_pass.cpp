/*
 * Draws the lettering on placed meshes as textured quads, one for each visible letter, in a single
 * draw call. Each frame, draw gathers the signs through addSign, which skips those facing away or
 * out of view, lights the rest on the CPU and has addLetter append their quads. Asking the atlas
 * for a letter may add its picture, so uploadChanges runs after the gathering and before the
 * drawing. The vertex and index lists are members that are cleared and refilled each time.
 */
#include "platform/render/gpu/sign_pass.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstddef>

#include "platform/render/atmosphere.h"
#include "platform/render/drawing/typeface.h"
#include "platform/render/gpu/gl_layout.h"
#include "platform/render/gpu/shaders.h"
#include "platform/render/packed_color.h"

namespace holdout {
namespace {

constexpr int atlasSide = 1024;
/// Empty texels around each letter: enough for the smaller images that far lettering is sampled from.
constexpr int atlasMargin = 4;
// Level 2 is a quarter of the full size, where the margin of 4 texels has shrunk to 1. A smaller
// level would let neighbouring letters bleed into each other.
constexpr int smallestLevel = 2;
constexpr int pixelsPerEm = 48;
constexpr Font signFont = Font::Heading;
// The texture is bound again only when letters change, so no other code may leave its own 2D
// texture on this unit.
constexpr int signUnit = 2;

/// The colour of a face that looks along `normal`, in full sun.
Color litColor(const Color& color, const Vec3& normal, const Lighting& lighting) {
    const Color ambient = blend(lighting.groundLight, lighting.skyLight, normal.y * 0.5F + 0.5F);
    const float facing = std::max(glm::dot(normal, -lighting.sunTravel()), 0.0F);
    return {Vec3{color} * (Vec3{ambient} + Vec3{lighting.sunColor} * facing), color.a};
}

}  // namespace

SignPass::SignPass() : program_(signShader()), atlas_(atlasSide, atlasMargin) {
    program_.setSampler("letters", signUnit);

    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    // The vertex array remembers this binding, which is why draw can fill the index buffer without
    // binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.id());
    using enum VertexAttribute::Reading;
    describeVertices(sizeof(Vertex),
                     {
                         {positionAttribute, 3, GL_FLOAT, offsetof(Vertex, position)},
                         {normalAttribute, 2, GL_FLOAT, offsetof(Vertex, texel)},
                         {colorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), Normalised},
                     });
    glBindVertexArray(0);

    glActiveTexture(GL_TEXTURE0 + signUnit);
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    glTexStorage2D(GL_TEXTURE_2D, smallestLevel + 1, GL_RGBA8, atlasSide, atlasSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, smallestLevel);
    setSampling(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
}

void SignPass::draw(const PlacedMeshes& meshes, const View& view, const Lighting& lighting) {
    // Done before any vertex is made, since vertices hold texel positions that must stay good
    // until they are drawn.
    atlas_.recycleIfFull();
    vertices_.clear();
    indices_.clear();
    for (const PlacedMesh& placed : meshes.all()) {
        const std::span<const Mat4> joints = meshes.jointsOf(placed);
        for (const Mesh::Sign& sign : placed.mesh->signs) {
            addSign(sign, joints[static_cast<std::size_t>(sign.joint)], view, lighting);
        }
    }
    uploadChanges();
    if (indices_.empty()) return;

    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), GL_STREAM_DRAW);
    program_.use();
    glUniformMatrix4fv(program_.uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform1f(program_.uniform("atlasSide"), static_cast<float>(atlasSide));
    setFog(program_, view, lighting);

    // Lettering lies on a face: drawn a little nearer, it is not lost in the face's depth.
    glDisable(GL_CULL_FACE);
    // The quads are larger than the letters' strokes, and their clear parts must not leave depths
    // that hide later drawing.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -2);
    glEnable(GL_BLEND);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
    // State goes back to fixed values, not to what was set before: no blending, GL_LESS, depth
    // writes and culling on.
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
}

void SignPass::addSign(const Mesh::Sign& sign, const Mat4& place, const View& view,
                       const Lighting& lighting) {
    const Vec3 center = transformed(place, sign.center);
    // With w = 0 the joint turns and scales the direction but does not move it. The lengths of
    // `right` and `up` each stand for one capital's height.
    const Vec3 right{place * glm::vec4{sign.right, 0}};
    const Vec3 up{place * glm::vec4{sign.up, 0}};
    // With right along +x and up along +y the cross product is +z, so the sign faces -z and is
    // read from that side.
    const Vec3 normal = -directionOf(glm::cross(right, up));
    if (glm::dot(view.eye - center, normal) <= 0) return;

    const Typeface& typeface = Typeface::of(signFont);
    // The empty callback makes this a pass that only measures the text.
    const float width = typeface.layOut(sign.text, 0, [](char32_t, float) {});
    // For a width of 3.5, a cap height of 0.7 and a `right` 0.2 long, this is 0.2 * 3.5 / 0.7 / 2
    // = 0.5.
    const float halfLength = glm::length(right) * width / typeface.capHeight() / 2;
    // Capitals reach half of `up` from the centre, so the whole of it leaves room for strokes
    // above and below them.
    const Bounds bounds{center, glm::abs(directionOf(right)) * halfLength + glm::abs(up)};
    if (!view.frustum().overlaps(bounds)) return;

    // One pixel of a letter's picture, in metres along each direction.
    const float pixelsPerCap = typeface.capHeight() * pixelsPerEm;
    const Vec3 pixelRight = right / pixelsPerCap;
    const Vec3 pixelDown = -up / pixelsPerCap;
    // Half a capital down and half the text's width to the left, which centres the line on the
    // sign.
    const Vec3 baseline = center - up * 0.5F - right * (width / typeface.capHeight() / 2);
    const std::uint32_t color = packed(sign.glows ? sign.color : litColor(sign.color, normal, lighting));
    typeface.layOut(sign.text, 0, [&](char32_t character, float pen) {
        const Vec3 origin = baseline + right * (pen / typeface.capHeight());
        addLetter(atlas_.letter(signFont, character, pixelsPerEm), origin, pixelRight, pixelDown, color);
    });
}

void SignPass::addLetter(const Atlas::Region& region, const Vec3& origin, const Vec3& right, const Vec3& down,
                         std::uint32_t color) {
    // A character with an empty picture needs no quad, as the pen positions already hold its
    // space.
    if (region.size.x == 0) return;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 pixel = region.offset + corner * region.size;
        vertices_.push_back(
            {origin + right * pixel.x + down * pixel.y, region.texel + corner * region.size, color});
    }
    // Two triangles share the diagonal from the first corner to the third: with first = 8 they are
    // 8, 9, 10 and 8, 10, 11.
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void SignPass::uploadChanges() {
    const Atlas::Rows changes = atlas_.takeChanges();
    // Changes come as full-width rows with one element per texel, so 20480 elements make 20 rows.
    const auto rows = static_cast<GLsizei>(changes.pixels.size() / atlasSide);
    if (rows == 0) return;
    glActiveTexture(GL_TEXTURE0 + signUnit);
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changes.first, atlasSide, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    changes.pixels.data());
    // The smaller levels are made from level 0 and would otherwise still show the old letters from
    // afar.
    glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace holdout
