#pragma once

#include <span>

#include "platform/render/gpu/draw_order.h"
#include "platform/render/gpu/effect_pass.h"
#include "platform/render/gpu/mesh_cache.h"
#include "platform/render/gpu/placed_meshes.h"
#include "platform/render/gpu/shader_program.h"
#include "platform/render/gpu/shadow_map.h"
#include "platform/render/gpu/sign_pass.h"

namespace holdout {

class Scene;
struct Lighting;

/// Draws a scene's meshes through its camera, in the light of its atmosphere, with the sky behind them and
/// its passing effects over them.
class ScenePass {
public:
    ScenePass();

    /// Into the current framebuffer of that size; only clears it when no camera runs.
    void draw(Scene& scene, IVec2 pixels);

private:
    /// The uniforms of one mesh program that change from draw to draw.
    struct MeshUniforms {
        int joints;
        int tint;
        int emission;
        int isUnlit;
    };

    static void beginPicture(IVec2 pixels, const Color& background);
    void castShadows(const View& sun);
    /// The meshes, the sky and the lettering, in the light of the sun and its shadows if any.
    void drawSeen(const View& view, const Lighting& lighting, const View* sun, IVec2 pixels);
    void drawSky(const View& view, const Lighting& lighting, IVec2 pixels) const;
    void setFrameUniforms(const View& view, const Lighting& lighting, const View* sun) const;
    /// Draws them in order with a program that is in use, setting each renderer's joints and material once.
    void drawChunks(std::span<const ChunkDraw> draws, const MeshUniforms& uniforms);

    ShaderProgram litMesh_;
    ShaderProgram shadowCaster_;
    ShaderProgram sky_;
    MeshUniforms litUniforms_;
    MeshUniforms casterUniforms_;
    ShadowMap shadowMap_;
    SignPass signs_;
    EffectPass effects_;
    MeshCache meshes_;
    PlacedMeshes placed_;
};

}  // namespace holdout
