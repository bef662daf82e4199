#pragma once

// The parts that several programs share, compiled in front of each shader's own text.

namespace holdout {

inline constexpr const char* vertexHead = R"(#version 300 es
precision highp float;
precision highp int;
)";

inline constexpr const char* fragmentHead = R"(#version 300 es
precision mediump float;
)";

// How deep a point lies in the fog: 0 where the fog begins, 1 where it hides everything.
inline constexpr const char* fogRule = R"(
uniform highp vec3 eye;
uniform vec3 fogColor;
uniform highp vec2 fogRange;

float fogAt(highp vec3 point) {
    return clamp((distance(point, eye) - fogRange.x) * fogRange.y, 0.0, 1.0);
}
)";

}  // namespace holdout
