/*
 * Builds bursts with a single spray and compares single particles, asked for by index and age,
 * with values worked out by hand. Nothing is stepped from frame to frame: each lookup names its
 * own moment, so ages may be asked for in any order. `burstOf` fixes origin, axis and birth time,
 * and the local `particleAt` turns an age into the absolute time that the tested function takes.
 * The seed is a fixed number or derives from nothing random, so even the checks on scattered
 * particles give the same result on every run.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "platform/render/effects/particle.h"

namespace holdout {
namespace {

// Not zero, so code that took the absolute time for an age would give wrong positions here.
constexpr double born = 10;
// Three different coordinates, so that swapped axes cannot cancel out.
constexpr Vec3 start{1, 2, 3};

/// A burst of one spray from `start`, thrown along +x.
Effects::Burst burstOf(const Spray& spray, std::uint32_t seed = 7, float scale = 1) {
    // The burst lasts as long as its longest possible particle: a life of 0.2 to 0.8 s ends it at
    // 10.8.
    return {std::make_shared<ParticleEffect>(ParticleEffect{spray}),
            start,
            worldRight,
            scale,
            seed,
            born,
            born + spray.life.y};
}

// Takes an age in seconds, so 0.4 asks for time 10.4. A particle that is gone throws and so fails
// the test, where reading an empty optional would be undefined. Tests that expect a particle to be
// gone call `holdout::particleAt` themselves.
Particle particleAt(const Effects::Burst& burst, int index, double age) {
    const std::optional<Particle> particle = holdout::particleAt(burst, 0, index, born + age);
    if (!particle) throw std::logic_error(fmt::format("particle {} is gone at {} s", index, age));
    return *particle;
}

// Compares by distance with a tolerance of 0.001, and prints both vectors when they differ. It
// also serves for the red, green and blue of a colour.
testing::AssertionResult near(const Vec3& actual, const Vec3& expected) {
    if (glm::distance(actual, expected) < 1e-3F) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) and not ({}, {}, {})", actual.x, actual.y,
                                                      actual.z, expected.x, expected.y, expected.z);
}

/// Thrown straight along +x at 2 m/s, for exactly a second.
const Spray straight{.look = ParticleLook::Star, .count = 1, .life{1, 1}, .speed{2, 2}, .spread = 0};

TEST(Particle, FliesFromItsStartUnderGravityAndDrag) {
    struct Case {
        std::string_view name;
        Spray spray;
        float scale;
        double age;
        Vec3 position;
        Vec3 velocity;
    };
    Spray falling = straight;
    falling.gravity = 10;
    Spray rising = straight;
    rising.gravity = -2;
    Spray dragged = straight;
    dragged.drag = 2;
    // Falling for 0.4 s: x = 1 + 2 * 0.4 = 1.8, y = 2 - 10 * 0.4² / 2 = 1.2, and the fall has
    // reached 10 * 0.4 = 4 m/s. Positive gravity pulls down and negative lifts. A scale of 2
    // doubles both the speed and the gravity: x = 1 + 4 * 0.4 = 2.6, y = 2 - 20 * 0.4² / 2 = 0.4.
    for (const Case& each : std::to_array<Case>({
             {"at birth", straight, 1, 0, {1, 2, 3}, {2, 0, 0}},
             {"half a second on", straight, 1, 0.5, {2, 2, 3}, {2, 0, 0}},
             {"falling", falling, 1, 0.4, {1.8F, 1.2F, 3}, {2, -4, 0}},
             {"rising", rising, 1, 0.5, {2, 2.25F, 3}, {2, 1, 0}},
             // 2 m/s * (1 - e^-1) / 2 per second of drag, and 2 m/s * e^-1 left.
             {"dragged", dragged, 1, 0.5, {1.6321F, 2, 3}, {0.7358F, 0, 0}},
             {"twice as large", falling, 2, 0.4, {2.6F, 0.4F, 3}, {4, -8, 0}},
         })) {
        const Particle particle = particleAt(burstOf(each.spray, 7, each.scale), 0, each.age);
        EXPECT_TRUE(near(particle.position, each.position)) << each.name;
        EXPECT_TRUE(near(particle.velocity, each.velocity)) << each.name;
    }
}

TEST(Particle, IsGoneBeforeTheBurstAndAfterItsLife) {
    const Effects::Burst burst = burstOf(straight);
    EXPECT_FALSE(holdout::particleAt(burst, 0, 0, born - 0.01));
    EXPECT_TRUE(holdout::particleAt(burst, 0, 0, born + 0.99));
    // The end of a life is exclusive: at exactly one second the particle is already gone.
    EXPECT_FALSE(holdout::particleAt(burst, 0, 0, born + 1));

    // Each particle draws its own life from the range: by the middle of it some are gone, by its end all.
    Spray ranged = straight;
    ranged.count = 40;
    ranged.life = {0.2F, 0.8F};
    const Effects::Burst many = burstOf(ranged);
    int leftAtHalf = 0;
    int leftAtEnd = 0;
    for (int index = 0; index < ranged.count; ++index) {
        leftAtHalf += holdout::particleAt(many, 0, index, born + 0.5) ? 1 : 0;
        leftAtEnd += holdout::particleAt(many, 0, index, born + 0.8) ? 1 : 0;
    }
    // Half a second is the middle of 0.2 to 0.8, so about 20 of the 40 should be left. The wide
    // bounds only rule out that all share nearly the same life.
    EXPECT_GT(leftAtHalf, 5);
    EXPECT_LT(leftAtHalf, 35);
    EXPECT_EQ(leftAtEnd, 0);
}

/// Sprays every way at random speeds, so that any change of seed moves every particle.
const Spray scattered{.count = 20, .life{1, 1}, .speed{1, 5}, .spread = 180, .radius = 0.3F};

TEST(Particle, SameSeedGivesTheSameParticlesAndAnotherSeedOthers) {
    const Effects::Burst burst = burstOf(scattered, 3);
    const Effects::Burst again = burstOf(scattered, 3);
    const Effects::Burst other = burstOf(scattered, 4);
    for (int index = 0; index < scattered.count; ++index) {
        const Particle first = particleAt(burst, index, 0.3);
        // Compared exactly, without a tolerance: the same seed, index and time must give the same
        // bits.
        EXPECT_EQ(first.position, particleAt(again, index, 0.3).position) << index;
        EXPECT_EQ(first.spin, particleAt(again, index, 0.3).spin) << index;
        EXPECT_NE(first.position, particleAt(other, index, 0.3).position) << index;
        // Neighbours within one burst must differ too, which fails if the index does not enter
        // into the random draw.
        if (index > 0) {
            EXPECT_NE(first.position, particleAt(burst, index - 1, 0.3).position) << index;
        }
    }
}

TEST(Particle, StartsWithinItsRadiusAndFliesWithinItsSpread) {
    struct Case {
        float spread;
        float widestAtLeast;  ///< Degrees: some particle leaves this far from the axis, using the spread.
    };
    for (const Case& each : std::to_array<Case>({{0, 0}, {30, 25}, {90, 80}, {180, 150}})) {
        Spray spray = scattered;
        spray.count = 200;
        spray.spread = each.spread;
        const Effects::Burst burst = burstOf(spray);
        float widest = 0;
        float farthestStart = 0;
        for (int index = 0; index < spray.count; ++index) {
            // At age 0 gravity and drag have not acted yet, so the velocity is still the launch
            // direction and the position is the random offset from the start.
            const Particle particle = particleAt(burst, index, 0);
            const float angle = angleBetween(particle.velocity, worldRight);
            widest = std::max(widest, angle);
            farthestStart = std::max(farthestStart, glm::distance(particle.position, start));
            // The spread is the largest angle from the axis, not the full width of the cone; the
            // extra 0.1 degrees allow for rounding.
            EXPECT_LE(angle, each.spread + 0.1F) << index << " of a spread of " << each.spread;
        }
        EXPECT_GE(widest, each.widestAtLeast) << each.spread;
        EXPECT_LE(farthestStart, 0.3F + 1e-4F);
        // The lower bound shows that the radius of 0.3 is really used; starting every particle at
        // the centre would pass the check above.
        EXPECT_GT(farthestStart, 0.25F);
    }
}

TEST(Particle, GrowsChangesColourAndFadesOverItsLife) {
    Spray changing = straight;
    changing.size = 0.1F;
    changing.endSize = 0.5F;
    changing.color = Color{1, 0, 0, 0.8F};
    changing.endColor = Color{0, 0, 1, 0.8F};
    const Effects::Burst burst = burstOf(changing, 7, 2);

    const Particle young = particleAt(burst, 0, 0);
    // The scale applies to sizes as well: 0.1 * 2 = 0.2 at birth, and halfway (0.1 + 0.5) / 2 * 2
    // = 0.6.
    EXPECT_FLOAT_EQ(young.size, 0.2F);
    EXPECT_EQ(young.color, Color(1, 0, 0, 0.8F));
    const Particle halfway = particleAt(burst, 0, 0.5);
    EXPECT_FLOAT_EQ(halfway.size, 0.6F);
    EXPECT_TRUE(near(Vec3{halfway.color}, {0.5F, 0, 0.5F}));
    // Both colours have an alpha of 0.8, so the drop to 0.4 comes from the fade over the life
    // alone: 0.8 * (1 - 0.5).
    EXPECT_FLOAT_EQ(halfway.color.a, 0.4F);

    // A puff grows out of nothing rather than popping into the air.
    Spray puff = changing;
    puff.look = ParticleLook::Puff;
    EXPECT_FLOAT_EQ(particleAt(burstOf(puff), 0, 0).color.a, 0);
    // By half its life the puff has finished fading in and has the same alpha as the star above.
    EXPECT_FLOAT_EQ(particleAt(burstOf(puff), 0, 0.5).color.a, 0.4F);
}

}  // namespace
}  // namespace holdout
