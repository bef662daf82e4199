/*
 * Bakes walkable areas from small Lua scenes and questions them about paths, clear lines, nearest
 * places and sliding steps. The Yard tests share one scene, rebuilt by SetUp for each test, with
 * one mesh for characters and one for vehicles over the same solids. The later tests load scenes
 * of their own, to check the limits on a mesh's size and what happens without a mesh. Expected
 * places follow from the sizes in the scene text, so moving a solid means working them out again.
 */
#include "platform/navigation/navigation.h"

#include <gmock/gmock.h>

#include "platform/physics/physics_fixture.h"

namespace holdout {
namespace {

/// A house in the middle; a thin fence along x = 20 with a gate 2 m wide; a ramp up to a deck.
class Yard : public OnAFloor {
protected:
    // The house spans -5 to 5 in x and z. The fence parts cover z from 1 to 31 and from -31 to -1,
    // which leaves the gate between -1 and 1. The ramp rises 8.2 * sin(14°), about 2 m, and ends
    // near z = 4, where the deck begins with its top at 2. The crate and the zone stand on the
    // line z = 20, one with a body and the other a trigger, so that a test can show that neither
    // blocks the way.
    void SetUp() override {
        build(R"(
            { name = "Ways",
                { "NavigationMesh", size = { 60, 20, 60 } },
                { "NavigationMesh", size = { 60, 20, 60 }, agent = "Vehicle" } },
            { name = "Solids", { "CompoundCollider", parts = {
                { position = { 0, 4, 0 }, size = { 10, 8, 10 } },
                { position = { 20, 1, 16 }, size = { 0.05, 2, 30 } },
                { position = { 20, 1, -16 }, size = { 0.05, 2, 30 } },
                { position = { -20, 0.9, 0 }, size = { 4, 0.2, 8.2 }, rotation = { -14, 0, 0 } },
                { position = { -20, 1, 7 }, size = { 6, 2, 6 } },
            } } },
            { name = "Crate", position = { 0, 1, 20 }, { "RigidBody" }, { "BoxCollider", size = { 2, 2, 2 } } },
            { name = "Zone", position = { 5, 1, 20 }, { "BoxCollider", size = { 2, 2, 2 }, trigger = true } })");
    }

    WalkableArea& area() const { return scene().system<Navigation>().characters; }

    std::vector<Vec3> corners;
};

TEST_F(Yard, APathGoesRoundTheHouseWithRoomForTheShoulders) {
    ASSERT_TRUE(area().findPath({-10, 0, 1}, {10, 0, 1}, corners));
    EXPECT_TRUE(isNear(corners.front(), {-10, 0, 1}));
    EXPECT_TRUE(isNear(corners.back(), {10, 0, 1}));

    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec3 leg = corners[i] - corners[i - 1];
        // A ball of 0.25 m is swept along each leg 1 m above the ground, so a path that cuts a
        // corner of the house too closely fails.
        EXPECT_FALSE(
            physics().sphereCast({corners[i - 1] + worldUp, directionOf(leg)}, 0.25F, glm::length(leg)));
        length += glm::length(leg);
    }
    // The straight line is 20 m. Round the near side, with corners about 0.6 m off the walls, it
    // is about 24 m; round the far side it is about 27 m, so the bound also rejects the longer
    // way.
    EXPECT_LT(length, 25);
}

TEST_F(Yard, OnlySceneryIsInTheWay) {
    EXPECT_TRUE(area().isClear({-10, 0, 20}, {10, 0, 20}));
    EXPECT_FALSE(area().isClear({-10, 0, 0}, {10, 0, 0}));
    EXPECT_FALSE(area().isClear({15, 0, 10}, {25, 0, 10}));
}

TEST_F(Yard, TheGateLetsCharactersThroughButNoVehicle) {
    EXPECT_TRUE(area().findPath({12, 0, 10}, {25, 0, 10}, corners));
    // The failed search must still replace the corners with a way that ends on this side of the
    // fence. Those left by the characters' path end at x = 25 and would fail the next check.
    EXPECT_FALSE(scene().system<Navigation>().vehicles.findPath({12, 0, 10}, {25, 0, 10}, corners));
    EXPECT_LT(corners.back().x, 18.5F);
}

TEST_F(Yard, APointInsideTheHouseIsMovedOutOfIt) {
    const Vec3 edge = area().nearestWalkable({3, 0, 0});
    // The wall is at x = 5, and the walkable ground begins about 0.6 m outside it.
    EXPECT_TRUE(isNear(edge, {5.6F, 0, 0}, 0.35F));
    // The second argument asks for that much more room from the edge, so the place moves 1 m
    // further out. A point that already has the room only drops to the ground.
    EXPECT_TRUE(isNear(area().nearestWalkable({3, 0, 0}, 1), edge + worldRight, 0.05F));
    EXPECT_TRUE(isNear(area().nearestWalkable({9, 1, 9}, 1), {9, 0, 9}));
}

TEST_F(Yard, StepsSlideAlongWallsAndClimbRamps) {
    // The foothold lives across the 150 steps, as slide takes it in again on each call. Steps of
    // 0.1 m add up to 15 m along an axis.
    const auto walk = [&](Vec3 place, const Vec3& step) {
        WalkableArea::Foothold foothold;
        for (int i = 0; i < 150; ++i) place = area().slide(foothold, place, place + step);
        return place;
    };
    // Unhindered, the walk would end at x = 30, z = 20. The fence holds x near 19.3 while z still
    // gets its full 15 m.
    EXPECT_TRUE(isNear(walk({15, 0, 5}, {0.1F, 0, 0.1F}), {19.3F, 0, 20}, 0.5F));
    EXPECT_TRUE(isNear(walk({-20, 0, -8}, {0, 0, 0.1F}), {-20, 2, 7}, 0.1F));
}

TEST_F(GameTest, AnAreaTooLargeToBakeFailsTheLoadAndOneFourTimesALevelsBakes) {
    const auto level = [](std::string_view mesh, std::string_view floor, std::string_view far) {
        // Doubled braces are literal ones for fmt. The floor's size fills two places, and an empty
        // mesh text leaves the size out.
        return fmt::format(R"(return {{
            {{ name = "Floor", {{ "BoxCollider", center = {{ 0, -0.5, 0 }}, size = {{ {}, 1, {} }} }} }},
            {{ name = "Far", position = {{ {}, 0, 0 }}, {{ "BoxCollider" }} }},
            {{ name = "Ways", {{ "NavigationMesh", {} }} }} }})",
                           floor, floor, far, mesh);
    };
    // Each of these once crashed, or baked for minutes in gigabytes and then found nothing walkable.
    const std::vector<std::pair<std::string, std::string>> faults = {
        {level("size = { 3e38, 10, 3e38 }", "100", "0"), "none may be wider than 1000 m"},
        {level("size = { 2000, 20, 2000 }", "2000", "0"), "2000 x 20 x 2000 m"},
        {level("size = { 700, 20, 700 }", "700", "0"),
         "5.44756e+06 cells of 0.3 m, more than the 4.1943e+06"},
        {level("size = { -10, 20, 10 }", "100", "0"), "less than 0"},
        {level("", "100", "3e38"), "without one the mesh covers all the scenery, and the area is"},
        {level("agent = 'Vehicle'", "100", "6000"), "6050.5 x 1.5 x 100 m"},
    };
    // The numbers in the messages can be worked out: 700 m takes 2334 cells of 0.3 m, and 2334² is
    // 5447556. Without a size, the scenery runs from the floor's edge at -50 to the far box's at
    // 6000.5, which makes 6050.5 m.
    for (const auto& [source, message] : faults) {
        // Named again, because the compiler behind clang-tidy cannot capture a structured binding.
        const auto loading = [this, &source = source] { load(source); };
        EXPECT_THAT(loading,
                    testing::ThrowsMessage<DataError>(testing::AllOf(
                        testing::HasSubstr("Test.lua: object 'Ways': NavigationMesh: field 'size': "),
                        testing::HasSubstr(message))))
            << source;
    }

    // The widest level is 120 m across.
    load(level("size = { 480, 20, 440 }", "480", "0"));
    // At 0.3 m a cell this level needs about 1600 x 1467, or 2.3 million cells, which is within
    // the limit. The path runs almost from corner to corner, so a bake that covered only part of
    // the floor would fail.
    std::vector<Vec3> corners;
    EXPECT_TRUE(scene().system<Navigation>().characters.findPath({-230, 0, -210}, {230, 0, 210}, corners));
}

TEST_F(GameTest, WithoutAMeshAllIsOpenGround) {
    load("return {}");
    WalkableArea& area = scene().system<Navigation>().characters;
    std::vector<Vec3> corners;
    // With nothing baked, the path is just its two ends, and a place is its own nearest walkable
    // one even when room is asked for.
    EXPECT_TRUE(area.findPath({1, 0, 2}, {30, 0, 4}, corners));
    EXPECT_EQ(corners.size(), 2U);
    EXPECT_TRUE(isNear(area.nearestWalkable({3, 0, 4}, 1), {3, 0, 4}));
}

}  // namespace
}  // namespace holdout
