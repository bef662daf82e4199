/*
 * Implements the vector, angle and rotation arithmetic as functions without state. Where a
 * direction is needed, the input first goes through `directionOf`, which turns anything too short
 * into an exact zero vector, and the caller tests for that zero to choose a fallback instead of
 * dividing by it.
 */
#include "platform/core/maths.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace holdout {
namespace {

constexpr float shortestDirection = 1e-5F;

// `fmod` keeps the sign of its input: -450 leaves -90, which becomes 270.
float wrapped(float degrees) {
    const float angle = std::fmod(degrees, 360.0F);
    return angle < 0 ? angle + 360 : angle;
}

// Takes a unit vector. Crossing it with an axis almost parallel to it would give nearly zero, so x
// serves only while the vector leans away from it.
Vec3 anyPerpendicular(const Vec3& direction) {
    return glm::normalize(glm::cross(direction, std::abs(direction.x) < 0.9F ? worldRight : worldUp));
}

}  // namespace

Quat blend(const Quat& from, const Quat& to, float t) {
    t = clamp01(t);
    // A quaternion and its negative are the same rotation. A negative dot product means the long
    // way round, so the target is weighted by `-t` instead.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

float damping(float rate, float seconds) {
    // The remaining gaps multiply: at rate 10, one step of 0.1 s leaves 0.37 of the gap, and two
    // of 0.05 s leave 0.61 * 0.61, again 0.37.
    return 1 - std::exp(-rate * seconds);
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const float distance = glm::distance(from, to);
    // With a `maxStep` of 0 or more, equal points return here, before the division by `distance`.
    return distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

float deltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20. A half turn gives 180 either way.
    const float turn = wrapped(to - from);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 directionOf(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > shortestDirection ? vector / length : Vec3(0);
}

float angleBetween(const Vec3& a, const Vec3& b) {
    const Vec3 first = directionOf(a);
    const Vec3 second = directionOf(b);
    if (first == Vec3(0) || second == Vec3(0)) return 0;
    // From the sine as well as the cosine: near 1 a float cosine steps by 0.02 degrees at a time.
    return glm::degrees(std::atan2(glm::length(glm::cross(first, second)), glm::dot(first, second)));
}

Quat rotationAbout(const Vec3& axis, float degrees) {
    const Vec3 direction = directionOf(axis);
    return direction == Vec3(0) ? noRotation : glm::angleAxis(glm::radians(degrees), direction);
}

Quat fromEuler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, worldUp) * glm::angleAxis(radians.x, worldRight) *
           glm::angleAxis(radians.z, worldForward);
}

Vec3 toEuler(const Quat& rotation) {
    const Vec3 right = rotation * worldRight;
    const Vec3 up = rotation * worldUp;
    const Vec3 forward = rotation * worldForward;
    const float level = std::hypot(forward.x, forward.z);

    // Straight up or down, yaw and roll are one turn; it is counted as yaw.
    const bool vertical = level < shortestDirection;
    const float pitch = std::atan2(-forward.y, level);
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    // Both heights carry the cosine of the pitch as a factor, which cancels out. Looking straight
    // up or down it is 0, and the roll could not be told.
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    return {wrapped(glm::degrees(pitch)), wrapped(glm::degrees(yaw)), wrapped(glm::degrees(roll))};
}

Quat rotationBetween(const Vec3& from, const Vec3& to) {
    const Vec3 start = directionOf(from);
    const Vec3 end = directionOf(to);
    if (start == Vec3(0) || end == Vec3(0)) return noRotation;

    const float cosine = glm::dot(start, end);
    // Near opposites both `1 + cosine` and the cross product vanish. A quaternion with w = 0 and a
    // unit axis is a half turn about it.
    if (cosine < -0.999999F) return {0, anyPerpendicular(start)};
    // Adding 1 to the cosine halves the angle: for a right angle, w and the axis are both 1 long,
    // and normalised to 0.71, the cosine and sine of 45 degrees.
    return glm::normalize(Quat(1 + cosine, glm::cross(start, end)));
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 ahead = directionOf(forward);
    const Vec3 right = directionOf(glm::cross(up, ahead));
    // No right-hand side exists when `up` is parallel to `forward` or either is zero.
    if (right == Vec3(0)) return rotationBetween(worldForward, ahead);
    return glm::quat_cast(glm::mat3(right, glm::cross(ahead, right), ahead));
}

int saturatingAdd(int a, int b) {
    return saturatingTruncate(static_cast<double>(a) + b);
}

int saturatingTruncate(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, because converting a double outside the range of `int` is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace holdout
