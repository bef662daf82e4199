#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

#include "platform/render/camera.h"
#include "platform/render/effects/trail.h"
#include "platform/render/gpu/effect_geometry.h"
#include "platform/render/scenery.h"
#include "support/game_test.h"

namespace holdout {
namespace {

using Quad = EffectGeometry::Quad;
using testing::ElementsAre;
using Shape = EffectGeometry::Shape;

/// Effects in front of a camera at the origin that looks along +x, seen on a 1280 by 720 screen.
class EffectQuads : public GameTest {
protected:
    void SetUp() override { build(""); }

    void build(std::string_view objects) {
        load(fmt::format(R"(return {{ {{ name = "Eye", rotation = {{ 0, 90, 0 }}, {{ "Camera" }} }}, {} }})",
                         objects));
        frame();
    }

    /// A burst of a single spray that has lived `age` seconds by the time of the quads.
    void emit(const Spray& spray, const Vec3& position, const Vec3& direction = worldUp) {
        scene().system<Effects>().emit(std::make_shared<ParticleEffect>(ParticleEffect{spray}), position,
                                       direction);
    }

    std::vector<Quad> quads(double after = 0) {
        const View view = cameraView(*Camera::of(scene()), {1280, 720}, 190);
        geometry_.build(scene().system<Effects>(), scene().system<Scenery>().trails, view,
                        scene().time().now() + after);
        return {geometry_.quads().begin(), geometry_.quads().end()};
    }

private:
    EffectGeometry geometry_;
};

Vec3 centerOf(const Quad& quad) {
    return (quad[0].position + quad[1].position + quad[2].position + quad[3].position) / 4.0F;
}

std::array<Vec3, 4> positionsOf(const Quad& quad) {
    return {quad[0].position, quad[1].position, quad[2].position, quad[3].position};
}

std::uint32_t opacityOf(const EffectGeometry::Vertex& vertex) {
    return vertex.color >> 24U;
}

/// One particle that stays where it is born for a second.
Spray still(ParticleLook look, float size = 1) {
    return {.look = look, .count = 1, .life{1, 1}, .speed{0, 0}, .size = size};
}

/// Whether the quad stands square to the line of sight along +x, with its corners `seen` (a share of the
/// distance) off its middle, or at most that far if it `mayShowLess`.
testing::AssertionResult facesTheEye(const Quad& quad, float seen, bool mayShowLess) {
    const Vec3 center = centerOf(quad);
    if (std::abs(center.y) + std::abs(center.z) > 1e-4F * center.x) {
        return testing::AssertionFailure() << "its middle is off the line of sight";
    }
    for (const EffectGeometry::Vertex& corner : quad) {
        const float off = glm::distance(corner.position, center) / center.x;
        if (std::abs(corner.position.x - center.x) > 1e-4F) {
            return testing::AssertionFailure() << "it is turned away from the eye";
        }
        if (mayShowLess ? off > seen + 1e-4F : std::abs(off - seen) > 1e-4F) {
            return testing::AssertionFailure() << "a corner is " << off << " of the distance off its middle";
        }
    }
    return testing::AssertionSuccess();
}

TEST_F(EffectQuads, ParticlesFaceTheCameraAndCoverTheirSize) {
    for (const ParticleLook look : {ParticleLook::Puff, ParticleLook::Star, ParticleLook::Chip}) {
        build("");
        emit(still(look), {5, 0, 0});
        const std::vector<Quad> shown = quads(0.1);
        ASSERT_EQ(shown.size(), 1) << static_cast<int>(look);

        // Whatever its turn, a corner of a square 1 m across seen from 5 m lies 0.1 * sqrt 2 off its middle;
        // a tumbling chip may show less of its length.
        EXPECT_TRUE(facesTheEye(shown[0], 0.1414F, look == ParticleLook::Chip)) << static_cast<int>(look);
        EXPECT_EQ(shown[0][0].shape, static_cast<Shape>(look));
    }
}

TEST_F(EffectQuads, AreOrderedFarToNearWithTheirOwnBlending) {
    Spray glowing = still(ParticleLook::Star, 0.2F);
    glowing.glows = true;
    emit(still(ParticleLook::Star, 0.2F), {5, 0, 0});
    emit(still(ParticleLook::Star, 0.2F), {20, 0, 0});
    emit(glowing, {10, 0, 0});

    const std::vector<Quad> shown = quads();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_NEAR(centerOf(shown[0]).x, 19.9F, 1e-3F);  // Drawn a radius nearer.
    EXPECT_NEAR(centerOf(shown[1]).x, 9.9F, 1e-3F);
    EXPECT_NEAR(centerOf(shown[2]).x, 4.9F, 1e-3F);
    EXPECT_FALSE(shown[0][0].glows);
    EXPECT_TRUE(shown[1][0].glows);
}

TEST_F(EffectQuads, WhatCannotBeSeenMakesNone) {
    emit(still(ParticleLook::Star), {-5, 0, 0});  // Behind the eye.
    emit(still(ParticleLook::Star), {5, 0, 40});  // Far off to the side.
    emit({.count = 0}, {5, 0, 0});
    EXPECT_THAT(quads(), testing::IsEmpty());

    emit(still(ParticleLook::Star), {5, 0, 0});
    EXPECT_THAT(quads(), testing::SizeIs(1));
    EXPECT_THAT(quads(1), testing::IsEmpty());  // Its life is over.
}

TEST_F(EffectQuads, SparkStretchesBackAlongItsFlight) {
    const Spray spark{
        .look = ParticleLook::Spark, .count = 1, .life{1, 1}, .speed{10, 10}, .spread = 0, .size = 0.05F};
    emit(spark, {5, 0, 0}, worldForward);

    // 0.03 s of flight at 10 m/s, from its tail (-1) to its head (1).
    const std::vector<Quad> shown = quads();
    ASSERT_EQ(shown.size(), 1);
    for (const EffectGeometry::Vertex& corner : shown[0]) {
        EXPECT_NEAR(corner.position.z, corner.point.y > 0 ? 0 : -0.3F, 1e-4F);
        EXPECT_NEAR(std::abs(corner.position.y), 0.025F, 1e-4F);
    }
}

TEST_F(EffectQuads, RingLiesFlatAboutTheEffectsDirection) {
    for (const Vec3 direction : {worldUp, worldForward, glm::normalize(Vec3{1, 1, 0})}) {
        build("");
        emit(still(ParticleLook::Ring, 2), {6, -1, 0}, direction * 3.0F);
        const std::vector<Quad> shown = quads();
        ASSERT_EQ(shown.size(), 1);
        const Quad& ring = shown[0];
        const Vec3 normal = glm::normalize(
            glm::cross(ring[1].position - ring[0].position, ring[3].position - ring[0].position));
        EXPECT_NEAR(std::abs(glm::dot(normal, direction)), 1, 1e-4F);
    }
}

TEST_F(EffectQuads, TracerRunsFromItsTailToItsHeadAndFades) {
    scene().system<Effects>().streak({5, 0, -1}, {5, 0, 1}, 0.1F, Color{1, 0.8F, 0.4F, 1}, 0.5F);

    const std::vector<Quad> born = quads();
    ASSERT_EQ(born.size(), 1);
    for (const EffectGeometry::Vertex& corner : born[0]) {
        EXPECT_NEAR(corner.position.z, corner.point.y, 1e-4F);
        EXPECT_NEAR(std::abs(corner.position.y), 0.05F, 1e-4F);
        EXPECT_EQ(opacityOf(corner), 255);
        EXPECT_TRUE(corner.glows);
    }
    EXPECT_EQ(opacityOf(quads(0.25)[0][0]), 128);
    EXPECT_THAT(quads(0.5), testing::IsEmpty());

    // One of no time shows whole in its frame.
    build("");
    scene().system<Effects>().streak({5, 0, -1}, {5, 0, 1}, 0.1F, Color{1});
    EXPECT_EQ(opacityOf(quads()[0][0]), 255);
}

TEST_F(EffectQuads, TrailRibbonFollowsItsSamplesAndFades) {
    build(R"({ name = "Blade", position = { 5, 0, 0 },
        { "Trail", base = { 0, 0, 0 }, tip = { 0, 1, 0 }, color = "#ffffff99", seconds = 0.2, isActive = true } })");
    Object& blade = object("Blade");
    blade.setPosition({5, 0, 0.1F});
    frame();
    blade.setPosition({5, 0, 0.2F});
    frame();
    const Trail& trail = component<Trail>("Blade");
    ASSERT_EQ(trail.samples().size(), 3);

    std::vector<Quad> ribbon = quads();
    ASSERT_EQ(ribbon.size(), 2);
    std::ranges::sort(ribbon, {}, [](const Quad& quad) { return quad[0].position.z; });
    const std::span<const Trail::Sample> samples = trail.samples();
    EXPECT_THAT(positionsOf(ribbon[0]),
                ElementsAre(samples[0].base, samples[1].base, samples[1].tip, samples[0].tip));
    EXPECT_THAT(positionsOf(ribbon[1]),
                ElementsAre(samples[1].base, samples[2].base, samples[2].tip, samples[1].tip));
    EXPECT_EQ(ribbon[1][2].position, Vec3(5, 1, 0.2F));
    // The newest edge has the trail's own opacity, 0.6; each older one has faded a twelfth more.
    EXPECT_EQ(opacityOf(ribbon[1][2]), 153);
    EXPECT_EQ(opacityOf(ribbon[1][3]), 140);
    EXPECT_NEAR(opacityOf(ribbon[0][0]), 128, 1);

    // A sixth of the way through a smooth stop of 0.1 s.
    component<Trail>("Blade").stopSmoothly(0.1F);
    frame();
    EXPECT_NEAR(opacityOf(quads().back()[2]), 128, 1);

    component<Trail>("Blade").deactivate();
    EXPECT_THAT(quads(), testing::IsEmpty());
}

}  // namespace
}  // namespace holdout
