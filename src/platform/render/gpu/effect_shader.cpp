#include "platform/render/gpu/shaders.h"

#include "platform/render/gpu/shader_pieces.h"

namespace holdout {
namespace {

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

ShaderSource effectShader() {
    return {"effect", {vertexHead, fogRule, effectVertex}, {fragmentHead, effectFragment}};
}

}  // namespace holdout
