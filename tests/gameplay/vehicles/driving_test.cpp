/*
 * Drives the shipped car, motorcycle and bicycle over a flat floor in simulated time and checks
 * how they move. A scene is built and left to settle, then drive() switches the vehicle on and
 * holds raw throttle, steer and brake frame by frame. Results are mostly compared with bounds,
 * since the physics simulation produces them.
 */
#include "gameplay/vehicles/vehicle_controllers.h"
#include "gameplay/vehicles/vehicle_fixture.h"

namespace holdout {
namespace {

using Driving = VehicleTest;

TEST_F(Driving, EveryKindParkedMovesLessThanACentimetreInTenSeconds) {
    for (const char* kind : {"car", "motorcycle", "bicycle"}) {
        SCOPED_TRACE(kind);
        build(fmt::format(R"({} {{ name = "Parked", position = {{ 0, 0.05, 0 }} }})", kind));
        wait(2);
        // Sampled after the drop from 0.05 m has settled, so that only creep during the next ten
        // seconds counts.
        const Vec3 parked = object("Parked").position();
        wait(10);
        EXPECT_LT(glm::distance(object("Parked").position(), parked), 0.01F);
        EXPECT_GT(uprightness("Parked"), 0.99F);
        EXPECT_TRUE(vehicle("Parked").RigidBody->isSleeping());
    }
}

TEST_F(Driving, TheCarPullsAwayBrisklyAndStopsOnItsBrake) {
    build(R"(car { name = "Car" })");
    wait(1);
    drive("Car", 1, 0, 3);
    EXPECT_GT(vehicle("Car").ForwardSpeed(), 10);  // over 3.3 m/s² from rest
    // Brake alone, as the player's brake writes it: a throttle of 0.1.
    drive("Car", 0.1F, 0, 3, 1);
    EXPECT_NEAR(vehicle("Car").ForwardSpeed(), 0, 0.05F);
}

TEST_F(Driving, FullSteeringAtTopSpeedDoesNotTurnTheCarOver) {
    build(R"(car { name = "Car" })");
    wait(1);
    drive("Car", 1, 0, 20);
    EXPECT_GT(vehicle("Car").ForwardSpeed(), 25);  // the curve closes on 30 m/s
    float lowest = 1;
    // Steps one frame per call, so that the worst lean of the whole six-second turn is caught and
    // not just the last. An uprightness of 0.85 is a tilt of about 32 degrees.
    for (int i = 0; i < 6 * 60; ++i) {
        drive("Car", 1, 1, 1.0 / 60);
        lowest = std::min(lowest, uprightness("Car"));
    }
    EXPECT_GT(lowest, 0.85F);
    EXPECT_TRUE(vehicle("Car").IsGrounded);
}

TEST_F(Driving, ACarOnItsRoofIsUprightWithinFiveSecondsOfDriving) {
    // Half a turn about the forward axis puts the roof below the origin, so the car starts 1.7 m
    // up.
    build(R"(car { name = "Car", position = { 0, 1.7, 0 } })");
    object("Car").setRotation(rotationAbout(worldForward, 180));
    wait(0.1);
    ASSERT_LT(uprightness("Car"), -0.9F);
    drive("Car", 1, 0, 5);
    EXPECT_GT(uprightness("Car"), 0.95F);
}

TEST_F(Driving, ARunawayWithItsThrottleLeftOnComesToRest) {
    build(R"(car { name = "Car" })");
    wait(1);
    drive("Car", 1, 0, 3);
    // The driver has gone: the vehicle is off, and the inputs keep their values.
    vehicle("Car").IsOn = false;
    wait(90);
    EXPECT_EQ(vehicle("Car").Throttle(), 1);
    // The floor ends 1000 m from the origin, so the car must come to rest while still on it.
    EXPECT_LT(object("Car").position().z, 900);
    EXPECT_LT(glm::length(flattened(velocity("Car"))), 0.05F);
}

TEST_F(Driving, TwoWheelersStayUprightAndLeanIntoTurns) {
    for (const char* kind : {"motorcycle", "bicycle"}) {
        SCOPED_TRACE(kind);
        build(fmt::format(R"({} {{ name = "Bike" }})", kind));
        wait(1);
        drive("Bike", 1, 0, 4);
        EXPECT_GT(vehicle("Bike").ForwardSpeed(), 4);
        drive("Bike", 1, 1, 1.5);
        // Leaning right: the up of the bike has swung toward its right.
        EXPECT_GT(glm::dot(object("Bike").up(), flattened(object("Bike").right())), 0.05F);
        EXPECT_GT(uprightness("Bike"), 0.8F);
        drive("Bike", 1, 1, 6);
        EXPECT_GT(uprightness("Bike"), 0.8F);
        drive("Bike", 0.1F, 0, 4, 1);
        EXPECT_GT(uprightness("Bike"), 0.97F);
    }
}

TEST_F(Driving, TheWheelMeshesSpinSteerAndRideTheirSprings) {
    build(R"(car { name = "Car" })");
    wait(1);
    drive("Car", 0.5F, 1, 1);
    const auto& front = vehicle("Car").WheelsData[0];
    const Object& mesh = *front.WheelMesh;
    // The steer angle is 32 degrees times the smoothed input, so a FinalSteer of 0.5 gives 16. The
    // cut for speed is left out, as the default curve stays at 1 up to 10 m/s.
    EXPECT_NEAR(angleBetween(mesh.right(), object("Car").right()), 32 * vehicle("Car").FinalSteer, 1);
    EXPECT_GT(front._wheelRotationX, 0);
    EXPECT_LT(front._wheelRotationX, 360);
    EXPECT_TRUE(isNear(mesh.position(), front.WheelPosition, 1e-4F));
    EXPECT_NEAR(mesh.position().y, 0.36F, 0.03F);  // its radius: on the ground
}

}  // namespace
}  // namespace holdout
