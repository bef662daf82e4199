/*
 * Compares the maths helpers with results that can be worked out by hand. Rotations are judged by
 * where they send a known direction, which avoids comparing quaternions component by component;
 * the remaining tests cover saturating integers, curves and random draws. The tests share only
 * isNear and can run in any order.
 */
#include "platform/core/maths.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/core/curve.h"
#include "platform/core/random.h"

namespace holdout {
namespace {

testing::AssertionResult isNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3F) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Rotations, YawTurnsRightAndPitchLooksDown) {
    EXPECT_TRUE(isNear(fromEuler({0, 90, 0}) * worldForward, {1, 0, 0}));
    EXPECT_TRUE(isNear(fromEuler({90, 0, 0}) * worldForward, {0, -1, 0}));
    // Angles come back in the range from 0 up to 360, so a pitch of -20 returns as 340.
    EXPECT_TRUE(isNear(toEuler(fromEuler({-20, 200, 35})), {340, 200, 35}));
    EXPECT_TRUE(isNear(toEuler(lookRotation({-1, 1, 0})), {315, 270, 0}));
}

TEST(Rotations, DegenerateDirectionsGiveDefinedRotations) {
    EXPECT_EQ(rotationBetween(worldUp, Vec3(0)), noRotation);
    EXPECT_EQ(lookRotation(Vec3(0)), noRotation);
    EXPECT_TRUE(isNear(lookRotation(worldUp) * worldForward, worldUp));
    // For opposite directions the cross product is zero and gives no axis to turn about, so only
    // the outcome of the half turn is checked.
    for (const Vec3& axis : {worldRight, worldUp, worldForward}) {
        EXPECT_TRUE(isNear(rotationBetween(axis, -axis) * axis, -axis));
    }
}

TEST(Rotations, TurnsTakeTheShorterWay) {
    EXPECT_FLOAT_EQ(deltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(deltaAngle(10, 350), -20);
    // From 340 to 20 is 40 degrees through 0, so halfway faces forward; the long way would face
    // backward.
    const Quat halfway = blend(fromEuler({0, 340, 0}), fromEuler({0, 20, 0}), 0.5F);
    EXPECT_TRUE(isNear(halfway * worldForward, worldForward));
}

TEST(Rotations, AnglesBetweenDirectionsAreExactNearNoneAndNearHalfATurn) {
    // The cosine of 0.001 degrees rounds to 1 in a float, so an angle taken from the dot product
    // alone would be 0 here.
    EXPECT_NEAR(angleBetween(worldUp, rotationAbout(worldForward, 0.001F) * worldUp), 0.001F, 1e-4F);
    EXPECT_NEAR(angleBetween(worldUp, rotationAbout(worldForward, 179.999F) * worldUp), 179.999F, 1e-3F);
    EXPECT_NEAR(angleBetween({2, 0, 0}, {1, 1, 0}), 45, 1e-4F);
    EXPECT_EQ(angleBetween(worldUp, worldUp), 0);
    EXPECT_EQ(angleBetween(worldUp, Vec3(0)), 0);
}

TEST(Saturation, StopsAtTheLimits) {
    EXPECT_EQ(saturatingAdd(INT_MAX - 1, 5), INT_MAX);
    EXPECT_EQ(saturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(saturatingTruncate(-99.9), -99);
    EXPECT_EQ(saturatingTruncate(NAN), 0);
}

TEST(Curve, EasesBetweenKeysFollowsTangentsAndHoldsItsEnds) {
    const Curve eased{{0, 1}, {1, 0}};
    // With flat tangents the drop is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625,
    // leaving 0.84375.
    EXPECT_FLOAT_EQ(eased.evaluate(0.25F), 0.84375F);
    EXPECT_EQ(eased.evaluate(-5), 1);
    EXPECT_EQ(eased.evaluate(5), 0);

    // Both tangents equal the slope between the keys, 8 / 4 = 2, so the curve becomes a straight
    // line.
    const Curve straight{{0, 0, 2, 2}, {4, 8, 2, 2}};
    EXPECT_FLOAT_EQ(straight.evaluate(1), 2);
    EXPECT_EQ(Curve().evaluate(1), 0);
}

TEST(Random, IntegersCoverTheRangeWithoutItsEnd) {
    Random random(7);
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(random.integer(2, 5));
    EXPECT_EQ(drawn, (std::set{2, 3, 4}));
}

}  // namespace
}  // namespace holdout
