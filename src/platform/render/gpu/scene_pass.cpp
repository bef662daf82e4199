/*
 * Draws one frame of a scene: it clears the surface, places the meshes, casts the sun's shadows if
 * there are any, then draws solids, sky, lettering, see-through chunks and effects in that order.
 * Shadows and visible chunks are picked from the same placed meshes and go through drawChunks(),
 * each with its own program's uniform locations. The steps share the library's global state, so
 * each relies on what the one before it leaves set.
 */
#include "platform/render/gpu/scene_pass.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <optional>

#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/gpu/shaders.h"
#include "platform/render/material.h"
#include "platform/render/packed_color.h"
#include "platform/render/scenery.h"

namespace holdout {
namespace {

constexpr Lighting clearAfternoon;
/// Behind the interface when no camera runs: the night blue of the menus.
constexpr Color emptyBackground{0.055F, 0.07F, 0.125F, 1};
constexpr int shadowUnit = 0;
/// Shapes that would cover fewer pixels (or shadow texels) than this across are not drawn.
constexpr float smallestPixels = 1.5F;
constexpr float smallestTexels = 2;

// The last atmosphere in the list wins, and a scene without one gets the default lighting. The
// result refers to the atmosphere itself, not to a copy.
const Lighting& lightingOf(const Scenery& scenery) {
    return scenery.atmospheres.empty() ? clearAfternoon : *scenery.atmospheres.back();
}

void setColor(int location, const Color& color) {
    glUniform3f(location, color.r, color.g, color.b);
}

void setMatrix(int location, const Mat4& matrix) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(matrix));
}

/// What the fixed stages do for a draw, set only when it changes. It starts and ends as an opaque face needs
/// them, which is what the other passes expect to find.
class DrawState {
public:
    // Set without comparing, since the remembered flags say nothing yet about the library's real
    // state.
    DrawState() { set(false, false, false); }
    ~DrawState() { set(false, false, false); }
    DrawState(const DrawState&) = delete;
    DrawState& operator=(const DrawState&) = delete;

    void apply(bool isMask, bool isTranslucent, bool isFaded) {
        if (isMask != isMask_ || isTranslucent != isTranslucent_ || isFaded != isFaded_) {
            set(isMask, isTranslucent, isFaded);
        }
    }

private:
    // A mask writes depth but no colour, whatever the other flags say. Otherwise a solid writes
    // both, a translucent draw blends without writing depth, and a translucent draw that is also
    // faded blends and writes depth.
    void set(bool isMask, bool isTranslucent, bool isFaded) {
        isMask_ = isMask;
        isTranslucent_ = isTranslucent;
        isFaded_ = isFaded;
        const GLboolean writesColor = isMask ? GL_FALSE : GL_TRUE;
        glColorMask(writesColor, writesColor, writesColor, writesColor);
        const bool blends = isTranslucent && !isMask;
        // A faded solid keeps its depth, so that its own nearer faces hide the ones behind them.
        glDepthMask(blends && !isFaded ? GL_FALSE : GL_TRUE);
        if (blends) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
    }

    bool isMask_ = false;
    bool isTranslucent_ = false;
    bool isFaded_ = false;
};

}  // namespace

// The shadow caster has just the joints to set. The library ignores a value set at location -1, so
// drawChunks() can treat both programs alike.
ScenePass::ScenePass()
    : litMesh_(litMeshShader()),
      shadowCaster_(shadowCasterShader()),
      sky_(skyShader()),
      litUniforms_{litMesh_.uniform("joints"), litMesh_.uniform("tint"), litMesh_.uniform("emission"),
                   litMesh_.uniform("isUnlit")},
      casterUniforms_{shadowCaster_.uniform("joints"), -1, -1, -1} {
    litMesh_.setSampler("shadowMap", shadowUnit);
}

void ScenePass::draw(Scene& scene, IVec2 pixels) {
    Scenery& scenery = scene.system<Scenery>();
    const Lighting& lighting = lightingOf(scenery);
    const Camera* camera = Camera::of(scene);
    beginPicture(pixels, camera != nullptr ? lighting.horizon : emptyBackground);
    if (camera == nullptr) return;

    const View view = cameraView(*camera, pixels, lighting.fogEnd);
    // Comes before the shadows and the visible chunks, which both choose from these placed meshes.
    placed_.place(scenery);
    std::optional<View> sun;
    if (lighting.shadowRange > 0) {
        sun =
            shadowMap_.sunView(view, camera->object().forward(), lighting.sunTravel(), lighting.shadowRange);
        castShadows(*sun);
        // The shadows were drawn into the shadow map, so the surface and its full viewport must be
        // put back before anything visible is drawn.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, pixels.x, pixels.y);
    }
    drawSeen(view, lighting, sun ? &*sun : nullptr, pixels);
    effects_.draw(scene, view, lighting);
    // Ages the meshes after the frame's last binding. A frame without a camera returns earlier and
    // does not count, so meshes are not let go while no camera runs.
    meshes_.endFrame();
}

void ScenePass::beginPicture(IVec2 pixels, const Color& background) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, pixels.x, pixels.y);
    // Clearing obeys the depth mask: with depth writes off, the old depths would survive.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ScenePass::drawSeen(const View& view, const Lighting& lighting, const View* sun, IVec2 pixels) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Triangles that run clockwise on the screen are the front ones, against the library's
    // default.
    glFrontFace(GL_CW);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // The sky and the lettering go where no solid has written a depth, before anything that is seen through.
    const std::vector<ChunkDraw> draws = chunksSeen(placed_, view, smallestPixels);
    // Relies on the chunks being in queue order: everything from the first translucent one to the
    // end is drawn late. If there is none, the second range is empty and draws nothing.
    const auto firstSeenThrough = std::ranges::find_if(
        draws, [](const ChunkDraw& draw) { return draw.queue >= Material::translucentQueue; });
    litMesh_.use();
    setFrameUniforms(view, lighting, sun);
    drawChunks({draws.begin(), firstSeenThrough}, litUniforms_);
    drawSky(view, lighting, pixels);
    signs_.draw(placed_, view, lighting);
    // The sky has put its own program in use. Uniforms stay with their program, so the frame's
    // values need not be set again.
    litMesh_.use();
    drawChunks({firstSeenThrough, draws.end()}, litUniforms_);

    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    // With no mesh's vertex array bound, a later index buffer binding cannot change a cached mesh.
    glBindVertexArray(0);
}

void ScenePass::castShadows(const View& sun) {
    shadowMap_.beginCasting();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Back faces, pushed a little away: a lit face then never finds itself in front of its own depth.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The first number grows with the slope of the face, the second is a constant push.
    glPolygonOffset(1, 2);
    shadowCaster_.use();
    setMatrix(shadowCaster_.uniform("viewProjection"), sun.viewProjection);
    // The list is a temporary that lives until this call ends, so the span over it must not be
    // kept.
    drawChunks(shadowCasters(placed_, sun, smallestTexels), casterUniforms_);
    // Left on, the offset would also shift the depths of the visible meshes.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
}

void ScenePass::setFrameUniforms(const View& view, const Lighting& lighting, const View* sun) const {
    const ShaderProgram& program = litMesh_;
    setMatrix(program.uniform("viewProjection"), view.viewProjection);
    setFog(program, view, lighting);
    // The lighting gives the way the light travels, and the shader takes the opposite direction.
    const Vec3 towardSun = -lighting.sunTravel();
    glUniform3fv(program.uniform("towardSun"), 1, glm::value_ptr(towardSun));
    setColor(program.uniform("sunColor"), lighting.sunColor);
    setColor(program.uniform("skyLight"), lighting.skyLight);
    setColor(program.uniform("groundLight"), lighting.groundLight);
    glUniform1f(program.uniform("hasShadows"), sun != nullptr ? 1 : 0);
    // Without a sun view the matrix, the offset and the texture keep what an earlier frame set,
    // and `hasShadows` is 0.
    if (sun != nullptr) {
        setMatrix(program.uniform("shadowMatrix"), ShadowMap::textureMatrix(*sun));
        glUniform1f(program.uniform("shadowOffset"), ShadowMap::surfaceOffset(*sun));
        shadowMap_.bindTexture(shadowUnit);
    }
}

void ScenePass::drawSky(const View& view, const Lighting& lighting, IVec2 pixels) const {
    sky_.use();
    // Leads from a point on the screen back to the world, so the view's matrix must be invertible.
    setMatrix(sky_.uniform("inverseViewProjection"), glm::inverse(view.viewProjection));
    glUniform3fv(sky_.uniform("eye"), 1, glm::value_ptr(view.eye));
    glUniform2f(sky_.uniform("viewportSize"), static_cast<float>(pixels.x), static_cast<float>(pixels.y));
    setColor(sky_.uniform("zenith"), lighting.zenith);
    setColor(sky_.uniform("horizon"), lighting.horizon);
    const Vec3 towardSun = -lighting.sunTravel();
    glUniform3fv(sky_.uniform("towardSun"), 1, glm::value_ptr(towardSun));
    setColor(sky_.uniform("sunColor"), lighting.sunColor);
    // The depth was cleared to 1, and a sky at exactly that depth would fail a strict comparison.
    // Depth writes are off, so the sky hides nothing drawn after it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    // No vertex array is bound and no attributes are fed: the shader has to place the three
    // corners by their number alone.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Puts back what the lettering and the see-through chunks are drawn with.
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

// The program that the locations belong to must already be in use. Its matrices and material are
// set again only when the placed mesh changes, so neighbouring chunks of one mesh share them.
void ScenePass::drawChunks(std::span<const ChunkDraw> draws, const MeshUniforms& uniforms) {
    DrawState state;
    // Starts empty in each call, because the values set by an earlier call may belong to another
    // program.
    const PlacedMesh* current = nullptr;
    for (const ChunkDraw& draw : draws) {
        const PlacedMesh& placed = *draw.placed;
        if (&placed != current) {
            current = &placed;
            meshes_.bind(*placed.mesh);
            const std::span<const Mat4> joints = placed_.jointsOf(placed);
            // The matrices lie end to end, so the first one's address serves for all; a mesh
            // without named joints sends just one.
            glUniformMatrix4fv(uniforms.joints, static_cast<GLsizei>(joints.size()), GL_FALSE,
                               glm::value_ptr(joints.front()));
            const Material& material = *placed.material;
            const Color tint = withOpacity(material.tint, placed.opacity);
            glUniform4fv(uniforms.tint, 1, glm::value_ptr(tint));
            setColor(uniforms.emission, material.emits ? material.emission : Color{0});
            glUniform1f(uniforms.isUnlit, material.isUnlit ? 1 : 0);
        }
        // Checked for each chunk, as chunks of one mesh may differ in being translucent or faded.
        state.apply(placed.material->isMask, draw.isTranslucent, draw.isFaded);
        // The library wants the start in bytes: a first index of 30 becomes 30 * 4 = 120.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(draw.firstIndex * sizeof(std::uint32_t)));  // NOLINT
    }
}

}  // namespace holdout
