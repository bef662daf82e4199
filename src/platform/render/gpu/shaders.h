#pragma once

#include "platform/render/gpu/shader_program.h"

namespace holdout {

struct Lighting;
struct View;

/// Where the vertex attributes of a mesh are bound, in every program that draws one.
enum MeshAttribute : unsigned {
    positionAttribute = 0,
    normalAttribute = 1,
    jointAttribute = 2,
    colorAttribute = 3
};
/// And those of effects.
enum EffectAttribute : unsigned {
    effectPositionAttribute = 0,
    shapePointAttribute = 1,
    shapeKindAttribute = 2,
    effectColorAttribute = 3
};
/// And those of the interface.
enum InterfaceAttribute : unsigned { screenAttribute = 0, texelAttribute = 1, tintAttribute = 2 };

/// Meshes lit by the sun, the sky and the ground, with shadows and fog.
ShaderSource litMeshShader();
/// Meshes as depths seen from the sun.
ShaderSource shadowCasterShader();
/// Lettering from an atlas, in the scene.
ShaderSource signShader();
/// The gradient behind everything.
ShaderSource skyShader();
/// Particles, tracers and trails, shaped by the fragment shader.
ShaderSource effectShader();
/// Flat shapes and letters from the atlas.
ShaderSource interfaceShader();

/// Sets the uniforms of the fog for a program that is in use, whichever of its shaders has the fog.
void setFog(const ShaderProgram& program, const View& view, const Lighting& lighting);

}  // namespace holdout
