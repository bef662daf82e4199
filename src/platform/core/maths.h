#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Axes: x right, y up, z forward. Angles are degrees. A positive yaw turns right, a positive pitch looks
/// down. glm leaves a default-constructed vector uninitialised: always give one a value.
namespace holdout {

using Vec2 = glm::vec2;
using IVec2 = glm::ivec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Color = glm::vec4;  ///< Red, green, blue and opacity, each 0..1.

inline constexpr Vec3 worldRight{1, 0, 0};
inline constexpr Vec3 worldUp{0, 1, 0};
inline constexpr Vec3 worldForward{0, 0, 1};
inline constexpr Quat noRotation{1, 0, 0, 0};

/// A half-line; `direction` has length 1.
struct Ray {
    Vec3 origin{0};
    Vec3 direction = worldForward;

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  ///< Half the size.
};

constexpr float clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// `part / whole`, and 0 where `whole` is 0.
constexpr float fraction(float part, float whole) {
    return whole == 0 ? 0 : part / whole;
}

/// Linear interpolation with `t` limited to 0..1.
template <class T>
constexpr T blend(const T& from, const T& to, float t) {
    return from + (to - from) * clamp01(t);
}

/// Normalised linear interpolation along the shorter arc, with `t` limited to 0..1.
Quat blend(const Quat& from, const Quat& to, float t);

/// The blend factor that closes a gap at `rate` per second whatever the frame rate.
float damping(float rate, float seconds);

float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxStep);

/// The signed shortest turn from one angle to another, in -180..180.
float deltaAngle(float from, float to);

/// The vector at length 1, or zero if it is no longer than 1e-5.
Vec3 directionOf(const Vec3& vector);

/// The vector without its height.
constexpr Vec3 flattened(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

/// 0..180; 0 if either vector is zero.
float angleBetween(const Vec3& a, const Vec3& b);

Quat rotationAbout(const Vec3& axis, float degrees);

/// Rolls about z, then pitches about x, then yaws about y.
Quat fromEuler(const Vec3& degrees);

/// The inverse of `fromEuler`, each angle in 0..360.
Vec3 toEuler(const Quat& rotation);

/// The shortest rotation between two directions: none onto a zero vector, a half turn between opposites.
Quat rotationBetween(const Vec3& from, const Vec3& to);

/// The rotation that looks along `forward` with its top toward `up`; none for a zero `forward`.
Quat lookRotation(const Vec3& forward, const Vec3& up = worldUp);

/// The sum, stopped at the limits of `int`.
int saturatingAdd(int a, int b);

/// Truncates toward zero and stops at the limits of `int`; not-a-number gives 0.
int saturatingTruncate(double value);

}  // namespace holdout
