/*
 * Tests the vehicle helpers: the overturn and ray checks, the rider's pose, and a bicycle's crank.
 * The two checks are plain structs that a test fills in and runs against a bare probe, so no
 * driving is involved. The pose figures are computed from values set directly on a car, while the
 * feet and pedal tests drive real bikes and compare positions and rotations afterwards. Those need
 * a second to settle before the first reading.
 */
#include "gameplay/vehicles/bike_pedal.h"
#include "gameplay/vehicles/procedural_driving_animation.h"
#include "gameplay/vehicles/vehicle_fixture.h"

namespace holdout {
namespace {

using Checks = VehicleTest;
using Zavtor::FX::DrivingPoseFigures;
using Zavtor::FX::ProceduralDrivingAnimation;

/// A kinematic stand-in for a vehicle, and a small block that a test moves about it.
constexpr const char* probe = R"(
    { name = "Probe", position = { 0, 5, 0 }, scale = { 2, 2, 2 }, { "RigidBody", kinematic = true } },
    { name = "Block", position = { 0, 50, 0 }, { "BoxCollider", size = { 0.1, 0.1, 0.1 } } })";

TEST_F(Checks, TheOverturnBoxLiesAboveTheRoofAndIgnoresTheVehiclesScale) {
    // The probe has no collider of its own, so only the block can be found.
    build(probe);
    Vehicle::VehicleOverturnCheck check;
    check.CheckboxLayerMask = LayerMask::of({layer::world});
    struct Case {
        Vec3 offset;  // of the block from the probe, in its unscaled axes
        bool overturned;
    };
    // Each miss lies just past one side of the box. The block at height 3 matters most: with the
    // probe's scale of 2 applied, a box around 1.5 would sit there and find it.
    for (const Case& each : {Case{{0, 1.25F, 0}, true}, Case{{0, 1.75F, 0}, true},
                             Case{{0.35F, 1.5F, 1.4F}, true}, Case{{0, 2, 0}, false}, Case{{0, 3, 0}, false},
                             Case{{0.6F, 1.5F, 0}, false}, Case{{0, 1.5F, 1.7F}, false}}) {
        object("Block").setPosition(object("Probe").position() + each.offset);
        // Lets the block's move take effect before the check looks for it.
        frame();
        check.OverturnCheck(object("Probe"));
        EXPECT_EQ(check.IsOverturned, each.overturned)
            << each.offset.x << " " << each.offset.y << " " << each.offset.z;
    }
}

TEST_F(Checks, WithNoGroundHitTheAntiOverturnStepTurnsTowardWorldUp) {
    build(probe);
    Vehicle::VehicleOverturnCheck check;
    check.IsOverturned = true;  // as a check finds it; and drawing-only EnableAntiOverturn stays off
    // Exactly upside down is the hardest start, as every way round to upright is equally long.
    object("Probe").setRotation(rotationAbout(worldForward, 180));
    for (int i = 0; i < 5 * 60; ++i) {
        frame();
        check.AntiOverturn(object("Probe"));
    }
    // An up vector with y over 0.99 is within about 8 degrees of upright.
    EXPECT_GT(object("Probe").up().y, 0.99F);
}

/// Counts what a probe draws, and in which colour.
struct RecordingDrawing : DebugDrawing {
    std::vector<Color> boxes;
    void box(const Vec3& /*center*/, const Vec3& /*size*/, const Quat& /*rotation*/, const Color& color,
             Style /*style*/) override {
        boxes.push_back(color);
    }
};

TEST_F(Checks, TheOverturnBoxIsDrawnOnlyWhenItsAntiOverturnIsEnabledAndGreenWhenItFinds) {
    build(probe);
    RecordingDrawing drawing;
    Vehicle::VehicleOverturnCheck check;
    Zavtor::VehicleSystem::VehicleGizmo::DrawOverturnCheck(drawing, object("Probe"), check);
    EXPECT_TRUE(drawing.boxes.empty());
    check.EnableAntiOverturn = true;
    Zavtor::VehicleSystem::VehicleGizmo::DrawOverturnCheck(drawing, object("Probe"), check);
    // Set by hand with nothing near the probe, so green shows that the drawing uses the stored
    // result.
    check.IsOverturned = true;
    Zavtor::VehicleSystem::VehicleGizmo::DrawOverturnCheck(drawing, object("Probe"), check);
    EXPECT_EQ(drawing.boxes, (std::vector<Color>{{1, 0, 0, 1}, {0, 1, 0, 1}}));
}

TEST_F(Checks, TheRayCheckFindsWhatIsAheadWithinItsLength) {
    build(std::string(probe) + R"(, wall("Wall", { 0, 5, 3 }, { 4, 4, 0.2 }))");
    Vehicle::VehicleRaycastCheck check;
    check.RayLayerMask = LayerMask::of({layer::world});
    // Also unscaled: doubled, the origin would lie at z 2, only 0.9 m from the wall's face at 2.9,
    // and the 1.5 m ray below would hit.
    check.OriginPosition = {0, 0, 1};
    check.RayMaxDistance = 2.5F;  // unscaled: the wall is 1.9 m from the origin
    check.Check(object("Probe"), worldForward);
    EXPECT_TRUE(check.IsCollided);
    EXPECT_EQ(&check.raycastHit.object(), &object("Wall"));
    check.RayMaxDistance = 1.5F;
    // The same struct is used again, so a miss has to clear the hit left by the first check.
    check.Check(object("Probe"), worldForward);
    EXPECT_FALSE(check.IsCollided);
    EXPECT_FALSE(check.raycastHit.collider);
}

TEST_F(Checks, TheDrivingPoseFollowsSpeedSteeringAndThrottle) {
    build(fmt::format("{}, car {{ name = \"Car\", position = {{ 0, 20, 0 }} }}", player("{ 0, 0, -10 }")));
    auto& pose = component<ProceduralDrivingAnimation>("Player");
    Vehicle& car = vehicle("Car");
    VehicleCharacterIK& rig = component<VehicleCharacterIK>("Car");
    // This is the H of the first story: the hints rest 3 * 0.5 = 1.5 to each side.
    rig.KneeHintWeight = 0.5F;
    struct Case {
        const char* story;
        float speed, steer, throttle;
        DrivingPoseFigures expected;
    };
    // Pose speed ignores direction and stops at 15. The forward lean fits speed / 4 times
    // throttle: 15 / 4 = 3.75, and -10 / 4 = -2.5 in reverse. The side lean fits minus speed times
    // steer over 5: -15 / 5 = -3, and 10 * 0.5 / 5 = 1. Only the knee on the side steered to moves
    // outward.
    for (const Case& each : {
             Case{"at a standstill: no lean, hints 3 H sideways",
                  0,
                  0,
                  1,
                  {0, {-1.5F, 0, 10}, {1.5F, 0, 10}, 0, {0, 0.8F, 0.2F}, 0}},
             Case{"at 30 m/s, full right",
                  30,
                  1,
                  1,
                  {15, {-1.5F, 0, 10}, {6, 0, 10}, 3.75F, {0, 0.8F, 0.2F}, -3}},
             Case{"at 10 m/s, half left, reversing",
                  -10,
                  -0.5F,
                  -1,
                  {10, {-3, 0, 10}, {1.5F, 0, 10}, -2.5F, {0, 0.8F, 0.2F}, 1}},
         }) {
        SCOPED_TRACE(each.story);
        car.LocalVelocity = {0, 0, each.speed};
        car.FinalSteer = each.steer;
        car.FinalThrottle = each.throttle;
        // No frame runs after the values are set, so the simulation cannot change them before they
        // are read.
        const DrivingPoseFigures figures = pose.poseFigures(car, rig);
        EXPECT_FLOAT_EQ(figures.poseSpeed, each.expected.poseSpeed);
        EXPECT_TRUE(isNear(figures.leftKneeHint, each.expected.leftKneeHint, 1e-4F));
        EXPECT_TRUE(isNear(figures.rightKneeHint, each.expected.rightKneeHint, 1e-4F));
        EXPECT_NEAR(figures.forwardLean, each.expected.forwardLean, 1e-4F);
        EXPECT_TRUE(isNear(figures.sideLeanAxis, each.expected.sideLeanAxis, 1e-4F));
        EXPECT_NEAR(figures.sideLean, each.expected.sideLean, 1e-4F);
    }
}

TEST_F(Checks, AtAStandstillTheRidersFeetGoToTheGroundAndFromFiveMetresOnThePegs) {
    build(fmt::format("{}, motorcycle {{ name = \"Bike\" }}",
                      player("{ -1.2, 0, 0 }", R"(_startVehicle = "Bike")", true)));
    wait(1);
    const auto& pose = component<ProceduralDrivingAnimation>("Player");
    EXPECT_NEAR(pose.LeftFootTargetPosition->position().y, 0.15F, 0.03F);
    EXPECT_NEAR(pose.RightFootTargetPosition->position().y, 0.15F, 0.03F);
    drive("Bike", 1, 0, 3);
    // Asserted, because below this speed the pegs would be the wrong place to expect the feet.
    ASSERT_GT(vehicle("Bike").ForwardSpeed(), 5);
    EXPECT_TRUE(isNear(pose.LeftFootTargetPosition->position(), object("Left Peg").position(), 0.01F));
}

TEST_F(Checks, TheCrankTurnsWithTheDriveAndThePedalsStayLevel) {
    build(R"(bicycle { name = "Bike" })");
    wait(1);
    const Quat rest = object("Crank").localRotation();
    drive("Bike", 0, 0, 1);
    EXPECT_LT(angleBetween(rest * worldUp, object("Crank").localRotation() * worldUp), 0.01F);
    drive("Bike", 1, 0, 1.5);
    // The angle between two directions never exceeds 180 degrees, so a full turn would read as
    // none. The length of the drive matters here.
    const float turned = angleBetween(rest * worldUp, object("Crank").localRotation() * worldUp);
    EXPECT_GT(turned, 20);
    for (const char* pedal : {"Left Pedal", "Right Pedal"}) {
        // Compared with the bike's up rather than the world's, so a lean of the whole bike does
        // not count.
        EXPECT_LT(angleBetween(object(pedal).up(), object("Bike").up()), 0.5F);
    }
    // Let go, it rolls on and the crank stands still.
    drive("Bike", 0, 0, 0.6);
    // Sampled only after 0.6 s without drive, when the crank has come to rest.
    const Quat rolling = object("Crank").localRotation();
    drive("Bike", 0, 0, 0.5);
    EXPECT_LT(angleBetween(rolling * worldUp, object("Crank").localRotation() * worldUp), 0.01F);
}

}  // namespace
}  // namespace holdout
