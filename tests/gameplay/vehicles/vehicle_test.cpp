/*
 * Checks the figures behind a vehicle: its curves, input smoothing, wheel torques, steer angle,
 * wheel lookup and up direction, and that zero limits yield no NaN. Where the ground would disturb
 * a figure, the scene holds a floating body without wheels or a car high above the floor. Those
 * tests write the raw input fields directly, and where speed matters they set the velocity again
 * before every frame.
 */
#include "gameplay/vehicles/vehicle_fixture.h"

namespace holdout {
namespace {

/// A vehicle without wheels, floating, for the figures that need no ground.
constexpr const char* bare = R"(
    { name = "Bare", position = { 0, 5, 0 }, { "RigidBody", useGravity = false },
      { "BoxCollider" }, { "Zavtor.VehicleSystem.Vehicle" } })";

/// A car on stilts: its wheels never reach the floor, so that speeds can be set at will.
constexpr const char* lifted = R"(
    car { name = "Car", position = { 0, 20, 0 }, tuning = { Engine = {} } })";

using Figures = VehicleTest;

TEST_F(Figures, TheDefaultCurvesGiveTheirWorkedValues) {
    const Vehicle defaults;
    // The curve is flat up to 10 m/s and from 35 m/s on. 22.5 is halfway between, and gives the
    // mean of the ends: (1 + 0.3) / 2 = 0.65.
    for (const auto& [speed, factor] :
         {std::pair{5.0F, 1.0F}, {10, 1}, {22.5F, 0.65F}, {35, 0.3F}, {40, 0.3F}}) {
        EXPECT_NEAR(defaults.SteerVsSpeed.evaluate(speed), factor, 1e-4F) << speed;
    }
    // The values lie on 1 - 3s² + 2s³: a share of 0.25 gives 1 - 0.1875 + 0.03125 = 0.84375.
    for (const auto& [share, factor] : {std::pair{0.0F, 1.0F}, {0.25F, 0.84375F}, {0.5F, 0.5F}, {1, 0}}) {
        EXPECT_NEAR(defaults.Engine.AccelerationCurve.evaluate(share), factor, 1e-4F) << share;
    }
}

TEST_F(Figures, ReleasedSteeringFallsAFifteenthAFrameAndSnapsInsideTheDeadZone) {
    build(bare);
    Vehicle& bareVehicle = vehicle("Bare");
    bareVehicle._steer = 1;
    wait(0.5);
    ASSERT_EQ(bareVehicle.FinalSteer, 1);
    bareVehicle._steer = 0;
    float last = 1;
    int frames = 0;
    // From 1 in steps of 1/15, the steer is 2/15 = 0.133 after 13 frames, still above 0.1, and
    // 1/15 = 0.067 after 14, which ends the loop.
    while (last > 0.1F) {
        frame();
        EXPECT_NEAR(last - bareVehicle.FinalSteer, 1.0F / 15, 1e-4F);
        last = bareVehicle.FinalSteer;
        ++frames;
    }
    EXPECT_EQ(frames, 14);
    frame();
    // Compared exactly: repeated subtraction must leave no small remainder.
    EXPECT_EQ(bareVehicle.FinalSteer, 0);
}

TEST_F(Figures, WheelTorquesFollowTheStateOfTheVehicle) {
    struct Case {
        const char* story;
        float speed;  // m/s forward
        bool on;
        bool controls;
        float throttle;
        float brake;
        float motor;       // N·m that each wheel receives at the end, of full influence
        float brakeFront;  // N·m
    };
    // Two seconds of smoothing take every input to its target.
    for (const Case& each : {
             Case{"parked, brake held: the automatic brake", 0, false, true, 0, 1, 0, 100},
             Case{"switched on, no throttle: the same", 0, true, true, 0, 1, 0, 100},
             Case{"a throttle of 0.1 passes the full brake and drives nothing", 0, true, true, 0.1F, 1, 0,
                  1200},
             Case{"controls off: nothing at all", 0, true, false, 1, 1, 0, 0},
             Case{"reversing at 5 m/s on full throttle: the brake and the curve at 0.25", -5, true, true, 1,
                  0, 600 * 0.84375F, 1200},
             Case{"at 40 m/s the curve gives nothing", 40, true, true, 1, 0, 0, 0},
         }) {
        SCOPED_TRACE(each.story);
        build(lifted);
        Vehicle& car = vehicle("Car");
        car.IsOn = each.on;
        car.ControlsEnabled = each.controls;
        for (int i = 0; i < 120; ++i) {
            car._throttle = each.throttle;
            car._brake = each.brake;
            // Replacing the whole velocity also wipes out the fall gathered in the last frame.
            // Without that, two seconds of free fall would take the car about 19.6 m down from its
            // 20 m, and the wheels could reach the floor.
            car.RigidBody->setVelocity(object("Car").forward() * each.speed);
            frame();
        }
        const WheelCollider& rear = *car.WheelsData[2].WheelCollider;
        const WheelCollider& front = *car.WheelsData[0].WheelCollider;
        // A rear wheel gets 0.6 of the motor torque, and the table holds the full figure. When
        // reversing, 303.75 at the wheel divided by 0.6 gives 506.25, which is 600 * 0.84375.
        EXPECT_NEAR(rear.motorTorque / 0.6F, each.motor, 0.5F);
        EXPECT_NEAR(front.brakeTorque, each.brakeFront, 0.5F);
    }
}

TEST_F(Figures, AtFortyMetresASecondTheSteeringIsCutToThreeTenths) {
    build(lifted);
    Vehicle& car = vehicle("Car");
    car.IsOn = true;
    for (int i = 0; i < 60; ++i) {
        car._steer = 1;
        car.RigidBody->setVelocity(object("Car").forward() * 40.0F);
        frame();
    }
    EXPECT_NEAR(car.CurrentSteerVsSpeed, 0.3F, 1e-3F);
    // The steer input is full, so the angle is 32 * 0.3 = 9.6 degrees.
    EXPECT_NEAR(car.WheelsData[0].WheelCollider->steerAngle, 32 * 0.3F, 0.01F);
}

TEST_F(Figures, AZeroTopSpeedGivesNoFractionRatherThanNotANumber) {
    // Speed as a share of a top speed of 0 would be 0 / 0 at rest. The NaN would pass through the
    // torque into the body's position, so both are checked below.
    build(R"(car { name = "Car", tuning = { Engine = { MaxForwardSpeed = 0, MaxRearSpeed = 0 } } })");
    drive("Car", 1, 0, 1);
    for (const auto& wheel : vehicle("Car").WheelsData)
        EXPECT_FALSE(std::isnan(wheel.WheelCollider->motorTorque));
    EXPECT_FALSE(std::isnan(object("Car").position().x));
}

TEST_F(Figures, WheelsWithoutSuspensionTravelGiveTheAntiRollBarNoFraction) {
    // With no travel, a share of suspension compression would divide by 0. The wheel centres sit
    // at 0.29 m with a radius of 0.3, so the wheels touch the floor from the start.
    build(R"(
        { name = "Cart", layer = layers.vehicle, position = { 0, 0, 0 }, { "RigidBody", mass = 200 },
          { "BoxCollider", center = { 0, 0.15, 0 }, size = { 1.2, 0.3, 2 } },
          { "CarController", wheels = { { collider = "A" }, { collider = "B" }, { collider = "C" }, { collider = "D" } } },
          { name = "A", position = { -0.6, 0.29, 0.8 }, { "WheelCollider", radius = 0.3, suspensionDistance = 0 } },
          { name = "B", position = { 0.6, 0.29, 0.8 }, { "WheelCollider", radius = 0.3, suspensionDistance = 0 } },
          { name = "C", position = { -0.6, 0.29, -0.8 }, { "WheelCollider", radius = 0.3, suspensionDistance = 0 } },
          { name = "D", position = { 0.6, 0.29, -0.8 }, { "WheelCollider", radius = 0.3, suspensionDistance = 0 } } })");
    wait(1);
    EXPECT_TRUE(vehicle("Cart").IsGrounded);
    EXPECT_FALSE(std::isnan(object("Cart").position().y));
    EXPECT_FALSE(std::isnan(object("Cart").up().y));
    EXPECT_GT(object("Cart").up().y, 0.99F);
}

TEST_F(Figures, AWheelOutsideTheListIsAnErrorAndNothing) {
    build(lifted);
    // The car has four wheels, so 3 is the last valid index, and 4 and -1 lie just outside either
    // end. The valid call must leave nothing in the log.
    EXPECT_NE(vehicle("Car").GetWheel(3), nullptr);
    EXPECT_EQ(vehicle("Car").GetWheel(4), nullptr);
    EXPECT_EQ(vehicle("Car").GetWheel(-1), nullptr);
    EXPECT_EQ(takeLog(),
              (std::vector<std::string>{"error: Invalid wheel index: 4", "error: Invalid wheel index: -1"}));
}

TEST_F(Figures, TheWheelsUpDirectionComesFromPairsAndAnOddWheelIsLeftOut) {
    // Trike is kinematic so that it keeps its roll of 20 degrees instead of dropping onto its
    // wheels.
    build(R"(
        { name = "Trike", layer = layers.vehicle, position = { 0, 0, 0 }, rotation = { 0, 0, 20 },
          { "RigidBody", mass = 300, kinematic = true },
          { "CarController", wheels = { { collider = "A" }, { collider = "B" }, { collider = "C" } } },
          { name = "A", position = { -0.8, 0.5, 1 }, { "WheelCollider" } },
          { name = "B", position = { 0.8, 0.5, 1 }, { "WheelCollider" } },
          { name = "C", position = { 0, 0.5, -1 }, { "WheelCollider" } } },
        { name = "Bare", position = { 0, 5, 10 }, { "RigidBody", useGravity = false },
          { "BoxCollider" }, { "Zavtor.VehicleSystem.Vehicle" } })");
    frame();
    // World up and the up of the tilted axle of A and B: halfway between.
    const Vec3 axle = object("Trike").right();
    const Vec3 up = vehicle("Trike").WheelsUpDirection;
    // Both angles are in degrees of roll: the axle rises by 20, so the up direction must lean by
    // 10. Wheel C has no partner and must not pull the result either way.
    EXPECT_NEAR(glm::degrees(std::atan2(-up.x, up.y)), glm::degrees(std::atan2(axle.y, axle.x)) / 2, 0.05F);
    // Guards the comparison above, which a level axle would also pass with 0 on both sides.
    EXPECT_GT(glm::degrees(std::atan2(axle.y, axle.x)), 19);
    EXPECT_TRUE(isNear(vehicle("Bare").WheelsUpDirection, worldUp));
    EXPECT_FALSE(vehicle("Bare").IsGrounded);
}

}  // namespace
}  // namespace holdout
