#include "platform/render/effects/particle.h"

#include <cmath>
#include <numbers>

#include "platform/core/random.h"

namespace holdout {
namespace {

/// The share of its life over which a puff grows out of nothing, rather than popping into the air.
constexpr float puffFadeIn = 0.1F;
/// Degrees a second: how fast a chip may turn, and how fast anything else drifts round.
constexpr Vec2 chipSpinRate{180, 720};
constexpr float driftRate = 30;
constexpr float fullTurn = 360;

/// A generator of its own for each particle, so that none depends on how many others there are.
Random generatorOf(std::uint32_t seed, std::size_t spray, int index) {
    const std::uint64_t key =
        std::uint64_t{seed} << 32U ^ std::uint64_t{spray} << 20U ^ static_cast<std::uint32_t>(index);
    // An odd multiplier spreads neighbouring keys across the generator's whole range.
    return Random(key * 0xD1B54A32D192ED03U);
}

/// A direction at most `spread` degrees from `axis`, each equally likely.
Vec3 directionWithin(Random& random, const Vec3& axis, float spread) {
    const float cosine =
        1 - random.real(0, 1) * (1 - std::cos(glm::radians(glm::clamp(spread, 0.0F, 180.0F))));
    const float sine = std::sqrt(std::max(1 - cosine * cosine, 0.0F));
    const float turn = random.real(0, 2 * std::numbers::pi_v<float>);
    const auto [across, beside] = perpendicularsOf(axis);
    return axis * cosine + (across * std::cos(turn) + beside * std::sin(turn)) * sine;
}

/// A point at most `radius` from the origin, each equally likely.
Vec3 pointWithin(Random& random, float radius) {
    const Vec3 direction = directionWithin(random, worldUp, 180);
    return direction * (radius * std::cbrt(random.real(0, 1)));
}

/// How far a particle has gone along its starting velocity, which drag wears away, after `age` seconds.
float distanceFlown(float drag, float age) {
    return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
}

float fadeOf(const Spray& spray, float lived) {
    const float fadeIn = spray.look == ParticleLook::Puff ? clamp01(lived / puffFadeIn) : 1;
    return fadeIn * (1 - lived);
}

}  // namespace

std::pair<Vec3, Vec3> perpendicularsOf(const Vec3& direction) {
    const Vec3 other = std::abs(direction.y) < 0.9F ? worldUp : worldRight;
    const Vec3 across = glm::normalize(glm::cross(direction, other));
    return {across, glm::cross(direction, across)};
}

std::optional<Particle> particleAt(const Effects::Burst& burst, std::size_t spray, int index, double now) {
    const Spray& kind = burst.effect->at(spray);
    const auto age = static_cast<float>(now - burst.birth);
    Random random = generatorOf(burst.seed, spray, index);
    const float life = random.real(kind.life.x, kind.life.y);
    if (age < 0 || age >= life) return std::nullopt;

    const float speed = random.real(kind.speed.x, kind.speed.y) * burst.scale;
    const Vec3 axis = glm::length(burst.direction) > 1e-5F ? glm::normalize(burst.direction) : worldUp;
    const Vec3 launch = directionWithin(random, axis, kind.spread) * speed;
    const Vec3 start = burst.position + pointWithin(random, kind.radius * burst.scale);
    const float spin = random.real(0, fullTurn);
    const float spinSign = random.real(0, 1) < 0.5F ? -1.0F : 1.0F;
    const float tumblePhase = random.real(0, fullTurn);
    const bool isChip = kind.look == ParticleLook::Chip;
    const float spinRate = spinSign * (isChip ? random.real(chipSpinRate.x, chipSpinRate.y) : driftRate);
    const float tumbleRate = random.real(chipSpinRate.x, chipSpinRate.y);

    const float lived = age / life;
    const float fall = kind.gravity * burst.scale;
    Particle particle;
    particle.position = start + launch * distanceFlown(kind.drag, age) - worldUp * (fall * age * age / 2);
    particle.velocity = launch * std::exp(-kind.drag * age) - worldUp * (fall * age);
    particle.size = blend(kind.size, kind.endSize.value_or(kind.size), lived) * burst.scale;
    particle.color = blend(kind.color, kind.endColor.value_or(kind.color), lived);
    particle.color.a *= fadeOf(kind, lived);
    particle.spin = std::fmod(spin + spinRate * age, fullTurn);
    particle.tumble = isChip ? std::cos(glm::radians(tumblePhase + tumbleRate * age)) : 1;
    return particle;
}

}  // namespace holdout
