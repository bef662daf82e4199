#include "platform/render/gpu/shaders.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

#include "platform/render/atmosphere.h"
#include "platform/render/gpu/view.h"

namespace holdout {
namespace {

constexpr const char* vertexHead = R"(#version 300 es
precision highp float;
precision highp int;
)";

constexpr const char* fragmentHead = R"(#version 300 es
precision mediump float;
)";

// How deep a point lies in the fog: 0 where the fog begins, 1 where it hides everything.
constexpr const char* fogRule = R"(
uniform highp vec3 eye;
uniform vec3 fogColor;
uniform highp vec2 fogRange;

float fogAt(highp vec3 point) {
    return clamp((distance(point, eye) - fogRange.x) * fogRange.y, 0.0, 1.0);
}
)";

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

constexpr const char* shadowCasterVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in int joint;

uniform mat4 joints[40];
uniform mat4 viewProjection;

void main() {
    gl_Position = viewProjection * (joints[joint] * vec4(position, 1.0));
}
)";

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

// Effects come lit, shaped and far to near from the processor. A colour is sent on premultiplied, and a
// glowing one with no opacity: then a single blend both adds light and covers what lies behind.
constexpr const char* effectVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 point;
layout(location = 2) in vec2 kind;
layout(location = 3) in vec4 color;

uniform mat4 viewProjection;
uniform vec3 light;

out vec2 shapePoint;
out vec4 tint;
flat out int shape;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    shapePoint = point;
    shape = int(kind.x + 0.5);
    // Light fades into the fog; smoke and dust take on its colour.
    float fog = fogAt(position);
    if (kind.y > 0.5) {
        tint = vec4(color.rgb * (color.a * (1.0 - fog)), 0.0);
    } else {
        tint = vec4(mix(color.rgb * light, fogColor, fog) * color.a, color.a);
    }
}
)";

// How much of a quad each shape covers, at a point that runs -1..1 each way across it.
constexpr const char* effectFragment = R"(
in vec2 shapePoint;
in vec4 tint;
flat in int shape;

out vec4 fragColor;

const int puff = 0;
const int chip = 1;
const int spark = 2;
const int star = 3;
const int ring = 4;

float coverage(vec2 p) {
    float squared = dot(p, p);
    if (shape == puff) {
        // Smoke thins out toward its edge without a rim; a glowing puff is a flame or a flash, hottest in its
        // middle.
        float inside = clamp(1.0 - squared, 0.0, 1.0);
        return tint.a > 0.0 ? inside * sqrt(inside) : inside * inside;
    }
    if (shape == chip) {
        // A shard, pointed at both ends and widest a little past its middle, with a hard edge.
        float halfWidth = 0.7 * (p.y < 0.3 ? (p.y + 1.0) / 1.3 : (1.0 - p.y) / 0.7);
        return 1.0 - smoothstep(halfWidth - 0.12, halfWidth, abs(p.x));
    }
    if (shape == spark) {
        float along = p.y * 0.5 + 0.5;
        return (1.0 - p.x * p.x) * along * (1.0 - smoothstep(0.8, 1.0, p.y));
    }
    float radius = sqrt(squared);
    if (shape == star) {
        float core = 1.0 - smoothstep(0.0, 0.5, radius);
        float rays = clamp(1.0 - abs(p.x * p.y) * 60.0, 0.0, 1.0) * (1.0 - radius);
        vec2 q = vec2(p.x + p.y, p.x - p.y) * 0.7071;
        float diagonals = clamp(1.0 - abs(q.x * q.y) * 120.0, 0.0, 1.0) * clamp(1.0 - radius * 1.6, 0.0, 1.0);
        return min(core + rays + diagonals * 0.6, 1.0);
    }
    if (shape == ring) {
        float band = clamp(1.0 - abs(radius - 0.8) * 6.0, 0.0, 1.0);
        return band * band;
    }
    // A ribbon, brighter toward its tip.
    return 0.35 + 0.65 * (p.y * 0.5 + 0.5);
}

void main() {
    fragColor = tint * coverage(shapePoint);
}
)";

}  // namespace

ShaderSource litMeshShader() {
    return {"lit mesh", {vertexHead, litMeshVertex}, {fragmentHead, fogRule, litMeshFragment}};
}

ShaderSource shadowCasterShader() {
    return {"shadow caster", {vertexHead, shadowCasterVertex}, {fragmentHead, shadowCasterFragment}};
}

ShaderSource signShader() {
    return {"sign", {vertexHead, signVertex}, {fragmentHead, fogRule, signFragment}};
}

ShaderSource skyShader() {
    return {"sky", {vertexHead, skyVertex}, {skyFragment}};
}

ShaderSource effectShader() {
    return {"effect", {vertexHead, fogRule, effectVertex}, {fragmentHead, effectFragment}};
}

ShaderSource interfaceShader() {
    return {"interface", {vertexHead, interfaceVertex}, {fragmentHead, interfaceFragment}};
}

void setFog(const ShaderProgram& program, const View& view, const Lighting& lighting) {
    glUniform3fv(program.uniform("eye"), 1, glm::value_ptr(view.eye));
    glUniform3f(program.uniform("fogColor"), lighting.horizon.r, lighting.horizon.g, lighting.horizon.b);
    glUniform2f(program.uniform("fogRange"), lighting.fogStart,
                1 / std::max(lighting.fogEnd - lighting.fogStart, 1e-3F));
}

}  // namespace holdout
