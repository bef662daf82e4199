/*
 * Holds the GLSL text of the mesh, shadow, sign, sky and interface programs, and joins each text
 * with the shared heads and fog rule into a ShaderSource for ShaderProgram to compile. The
 * attribute locations written in the text repeat the numbers of the enums in shaders.h, so both
 * must change together. Uniforms are found by name, and a name that no longer matches is silently
 * ignored. The mesh and sign programs share one fog, which setFog fills in before they draw.
 */
#include "platform/render/gpu/shaders.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

#include "platform/render/atmosphere.h"
#include "platform/render/gpu/shader_pieces.h"
#include "platform/render/gpu/view.h"

namespace holdout {
namespace {

// A joint's matrix has no shear, so dividing by the squared scale of each axis turns it into the matrix that
// carries normals.
constexpr const char* litMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in int joint;
layout(location = 3) in vec4 color;

uniform mat4 joints[40];
uniform mat4 viewProjection;
uniform mat4 shadowMatrix;
uniform vec3 towardSun;
uniform vec3 sunColor;
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform vec4 tint;
uniform vec3 emission;
uniform float isUnlit;
uniform float shadowOffset;

flat out vec3 ambient;
flat out vec3 direct;
flat out vec3 shadowShift;
flat out float opacity;
out vec3 shadowCoord;
out vec3 worldPosition;

void main() {
    mat4 place = joints[joint];
    vec4 world = place * vec4(position, 1.0);
    gl_Position = viewProjection * world;
    shadowCoord = (shadowMatrix * world).xyz;
    worldPosition = world.xyz;

    vec4 albedo = color * tint;
    opacity = albedo.a;
    direct = vec3(0.0);
    shadowShift = vec3(0.0);
    if (isUnlit > 0.5 || dot(normal, normal) < 0.01) {
        ambient = albedo.rgb + emission;
        return;
    }
    vec3 squaredScale = vec3(dot(place[0].xyz, place[0].xyz), dot(place[1].xyz, place[1].xyz),
                             dot(place[2].xyz, place[2].xyz));
    vec3 n = normalize(mat3(place) * (normal / squaredScale));
    ambient = albedo.rgb * mix(groundLight, skyLight, n.y * 0.5 + 0.5) + emission;
    float facing = dot(n, towardSun);
    if (facing > 0.0) {
        direct = albedo.rgb * sunColor * facing;
        shadowShift = (shadowMatrix * vec4(n * shadowOffset, 0.0)).xyz;
    }
}
)";

constexpr const char* litMeshFragment = R"(
uniform highp sampler2DShadow shadowMap;
uniform float hasShadows;

flat in vec3 ambient;
flat in vec3 direct;
flat in vec3 shadowShift;
flat in float opacity;
in highp vec3 shadowCoord;
in highp vec3 worldPosition;

out vec4 fragColor;

void main() {
    vec3 color = ambient;
    if (direct != vec3(0.0)) {
        highp vec3 coord = shadowCoord + shadowShift;
        // Shadows fade out toward the edge of the map rather than stop at a line.
        vec2 fromMiddle = abs(coord.xy - 0.5);
        float fade = smoothstep(0.4, 0.5, max(fromMiddle.x, fromMiddle.y));
        float sunlight = 1.0;
        if (hasShadows > 0.5 && fade < 1.0 && coord.z < 1.0) sunlight = mix(texture(shadowMap, coord), 1.0, fade);
        color += direct * sunlight;
    }
    // Per pixel, since a floor's few corners may all lie deep in the fog.
    fragColor = vec4(mix(color, fogColor, fogAt(worldPosition)), opacity);
}
)";

// Places vertices with the same joints as the lit mesh program, so shadows match the meshes. The
// array of 40 matrices must be as long in both, and a vertex's joint must stay below 40.
constexpr const char* shadowCasterVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in int joint;

uniform mat4 joints[40];
uniform mat4 viewProjection;

void main() {
    gl_Position = viewProjection * (joints[joint] * vec4(position, 1.0));
}
)";

// Depth is written without any help from the shader, and the shadow map's framebuffer has no
// colour to write.
constexpr const char* shadowCasterFragment = R"(
void main() {}
)";

// Its colour is lit beforehand; it shares the mesh attributes' places, the texel in that of the normal.
constexpr const char* signVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texel;
layout(location = 3) in vec4 color;

uniform mat4 viewProjection;
uniform float atlasSide;

out vec2 atlasPoint;
out vec4 tint;
out vec3 worldPosition;

void main() {
    atlasPoint = texel / atlasSide;
    tint = color;
    worldPosition = position;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// Only the atlas's alpha shapes a letter, its colour being that of the vertex. Fog changes the
// colour but not the alpha, so letter edges stay as they are.
constexpr const char* signFragment = R"(
uniform sampler2D letters;

in highp vec2 atlasPoint;
in vec4 tint;
in highp vec3 worldPosition;

out vec4 fragColor;

void main() {
    fragColor = vec4(mix(tint.rgb, fogColor, fogAt(worldPosition)), tint.a * texture(letters, atlasPoint).a);
}
)";

// One triangle that covers the screen, at the far plane, so that whatever was drawn hides it.
constexpr const char* skyVertex = R"(
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The direction is found for each pixel: interpolated across the huge triangle, it would be too coarse for
// the sun's edge.
constexpr const char* skyFragment = R"(#version 300 es
precision highp float;

uniform mat4 inverseViewProjection;
uniform vec3 eye;
uniform vec2 viewportSize;
uniform vec3 zenith;
uniform vec3 horizon;
uniform vec3 towardSun;
uniform vec3 sunColor;

out vec4 fragColor;

void main() {
    vec4 farPoint = inverseViewProjection * vec4(gl_FragCoord.xy / viewportSize * 2.0 - 1.0, 1.0, 1.0);
    vec3 toward = normalize(farPoint.xyz - eye * farPoint.w);
    vec3 color = mix(horizon, zenith, sqrt(max(toward.y, 0.0)));
    float nearSun = max(dot(toward, towardSun), 0.0);
    float disc = smoothstep(0.99935, 0.99955, nearSun);
    color += sunColor * (disc * 1.5 + pow(nearSun, 80.0) * 0.5 + pow(nearSun, 8.0) * 0.15);
    fragColor = vec4(color, 1.0);
}
)";

// Takes points in screen units from the top left, with y downward. On an 800 by 600 screen, (400,
// 150) becomes x = 0.5 * 2 - 1 = 0 and y = 0.25 * -2 + 1 = 0.5.
constexpr const char* interfaceVertex = R"(
layout(location = 0) in vec2 screen;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 tint;

uniform vec2 screenSize;
uniform float atlasSide;

out vec2 atlasPoint;
out vec4 color;

void main() {
    atlasPoint = texel / atlasSide;
    color = tint;
    gl_Position = vec4(screen / screenSize * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
}
)";

constexpr const char* interfaceFragment = R"(
uniform sampler2D atlas;

in highp vec2 atlasPoint;
in vec4 color;

out vec4 fragColor;

void main() {
    fragColor = texture(atlas, atlasPoint) * color;
}
)";

}  // namespace

// The order of the pieces matters: GLSL wants the version line first, fogRule relies on the
// default precision set by the head, and the last piece calls fogAt.
ShaderSource litMeshShader() {
    return {"lit mesh", {vertexHead, litMeshVertex}, {fragmentHead, fogRule, litMeshFragment}};
}

ShaderSource shadowCasterShader() {
    return {"shadow caster", {vertexHead, shadowCasterVertex}, {fragmentHead, shadowCasterFragment}};
}

ShaderSource signShader() {
    return {"sign", {vertexHead, signVertex}, {fragmentHead, fogRule, signFragment}};
}

// The sky's fragment text has its own version line and high precision, so fragmentHead must not be
// put in front of it.
ShaderSource skyShader() {
    return {"sky", {vertexHead, skyVertex}, {skyFragment}};
}

ShaderSource interfaceShader() {
    return {"interface", {vertexHead, interfaceVertex}, {fragmentHead, interfaceFragment}};
}

// The glUniform calls reach whichever program is in use, while the locations come from `program`,
// so the two must be the same.
void setFog(const ShaderProgram& program, const View& view, const Lighting& lighting) {
    glUniform3fv(program.uniform("eye"), 1, glm::value_ptr(view.eye));
    // Fog takes the colour of the sky's horizon, so that far meshes melt into the sky behind them.
    glUniform3f(program.uniform("fogColor"), lighting.horizon.r, lighting.horizon.g, lighting.horizon.b);
    // The second number is one over the fog's depth, which spares the shader a division. Fog from
    // 50 to 250 gives 0.005, so a point 150 away gets 100 * 0.005 = 0.5. The lower bound avoids
    // dividing by zero when start and end meet.
    glUniform2f(program.uniform("fogRange"), lighting.fogStart,
                1 / std::max(lighting.fogEnd - lighting.fogStart, 1e-3F));
}

}  // namespace holdout
