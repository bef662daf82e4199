/*
 * Tests how the player's body walks, runs, jumps, rolls, climbs kerbs, meets walls and stands on
 * surfaces that are not level. The tests hold or tap keys, let simulated time pass and compare the
 * position and velocity with figures worked out from speeds and sizes. One group uses the ordinary
 * world up, the other gives the body an up direction that points out of a wall. Most tests wait
 * first, so that the body has settled on its ground before anything is measured.
 */
#include "platform/shooter/camera/camera_controller.h"
#include "platform/shooter/character/body_movement.h"
#include "platform/shooter/shooter_fixture.h"

namespace holdout {
namespace {

class Moving : public ShooterTest {
protected:
    void SetUp() override { build(R"(rig.player { position = { 0, 0, 0 } })"); }

    BodyMovement& movement() const { return component<BodyMovement>("Player"); }
};

TEST_F(Moving, TenSecondsOfRunningCoverTheSameDistanceAtAnyFrameRate) {
    std::vector<float> distances;
    for (const double rate : {30.0, 60.0, 144.0}) {
        // A fresh scene for each rate puts the player back at the origin, so that z alone is the
        // distance covered.
        SetUp();
        setFrameRate(rate);
        wait(0.5);
        hold(Action::Move, Vec2{0, 1});
        hold(Action::Run);
        wait(10);
        distances.push_back(position("Player").z);
        EXPECT_NEAR(position("Player").x, 0, 0.01);
        EXPECT_NEAR(position("Player").y, 0, 0.05) << "it neither sinks nor floats";
        // The keys are let go so that the next round settles without moving.
        hold(Action::Move, Vec2{0});
        hold(Action::Run, false);
    }
    // 4.9 m/s, less the first few steps of speeding up.
    EXPECT_NEAR(distances[0], 48.7, 0.6);
    // Compared with the run at 30 frames a second, the others may differ by at most 3 percent.
    for (const float distance : distances) EXPECT_NEAR(distance / distances[0], 1, 0.03);
}

TEST_F(Moving, WalkingIsSlowerThanRunningAndNothingPassesFiveMetresASecond) {
    wait(0.5);
    // The stick is pushed to a corner, where its length is about 1.41. The speed must still be 3
    // and not 4.24, so a diagonal gains nothing.
    hold(Action::Move, Vec2{1, 1});
    wait(2);
    EXPECT_NEAR(glm::length(movement().velocity()), 3, 0.05);
    hold(Action::Run);
    wait(1);
    EXPECT_NEAR(glm::length(movement().velocity()), 4.9, 0.05);

    // Asks for more than the limit: a run speed of 9 must still come out as 5.
    movement().runSpeed = 9;
    wait(1);
    EXPECT_NEAR(glm::length(movement().velocity()), 5, 0.05);
}

TEST_F(Moving, AJumpLeavesTheGroundAndLandsAgain) {
    wait(0.5);
    tap(Action::Jump);
    wait(0.3);
    EXPECT_FALSE(movement().isGrounded());
    EXPECT_GT(position("Player").y, 0.7F);
    wait(1.5);
    EXPECT_TRUE(movement().isGrounded());
    EXPECT_NEAR(position("Player").y, 0, 0.05);
}

TEST_F(Moving, ARollCarriesTheCharacterForwardEvenWithoutTheStick) {
    wait(0.5);
    // No move is held, so the distance checked below comes from the roll alone.
    tap(Action::Roll);
    EXPECT_TRUE(movement().isRolling());
    wait(1);
    EXPECT_FALSE(movement().isRolling());
    EXPECT_NEAR(position("Player").z, 3.2, 0.4);
}

TEST_F(Moving, AWallStopsTheCapsule) {
    build(R"(rig.player { position = { 0, 0, 0 } },
             { name = "Wall", position = { 0, 1.5, 3 }, { "BoxCollider", size = { 10, 3, 0.1 } } })");
    wait(0.5);
    hold(Action::Move, Vec2{0, 1});
    wait(3);
    // The wall's near face is half its thickness in front of its centre, at 2.95, and the
    // capsule's radius of 0.35 keeps the player's middle at 2.6.
    EXPECT_NEAR(position("Player").z, 3 - 0.05 - 0.35, 0.05);
}

TEST_F(Moving, AKerbIsSteppedOntoButAWaistHighBoxIsNot) {
    // The kerb's top is at 0.1 + 0.1 = 0.2 and it reaches from z = 2 to 4. The box is 1 m high and
    // its near face is at 8 - 1 = 7.
    build(R"(rig.player { position = { 0, 0, 0 } },
             { name = "Kerb", position = { 0, 0.1, 3 }, { "BoxCollider", size = { 10, 0.2, 2 } } },
             { name = "Box", position = { 0, 0.5, 8 }, { "BoxCollider", size = { 10, 1, 2 } } })");
    wait(0.5);
    hold(Action::Move, Vec2{0, 1});
    // At 3 m/s this brings the player to about z = 3.5, still on the kerb. The later wait of 3 s
    // would carry it well past z = 7 if the box did not stop it.
    wait(1.2);
    EXPECT_NEAR(position("Player").y, 0.2, 0.05) << "on the kerb";
    wait(3);
    EXPECT_NEAR(position("Player").z, 7 - 0.35, 0.1) << "stopped by the box";
}

TEST_F(Moving, MovesAreRelativeToTheCamera) {
    // A yaw of 90 degrees turns the camera's forward from +z to +x, so pushing the stick forward
    // must change x and leave z alone.
    component<CameraController>("Camera Rig").yawTarget = 90;
    wait(0.5);
    hold(Action::Move, Vec2{0, 1});
    wait(1);
    EXPECT_GT(position("Player").x, 2);
    EXPECT_NEAR(position("Player").z, 0, 0.05);
}

// A tall wall whose face, at x = 0, a player stands on once its up direction points along +x.
class OnAWall : public ShooterTest {
protected:
    void SetUp() override {
        build(R"(rig.player { position = { 0.3, 5, 0 } },
                 { name = "Wall", position = { -0.5, 5, 0 }, { "BoxCollider", size = { 1, 20, 20 } } })");
        // Set once the scene is built, so the player begins upright, 0.3 m off the wall's face,
        // and has to turn and fall onto it.
        movement().upDirection = {1, 0, 0};
    }

    BodyMovement& movement() const { return component<BodyMovement>("Player"); }
};

TEST_F(OnAWall, ItsUpTurnsItsGravityGroundWalkingJumpAndView) {
    wait(1);
    EXPECT_TRUE(isNear(movement().up(), {1, 0, 0}, 1e-3F));
    EXPECT_TRUE(isNear(object("Player").up(), {1, 0, 0}, 1e-3F)) << "the body stands on the wall";
    EXPECT_TRUE(movement().isGrounded());
    EXPECT_NEAR(position("Player").x, 0, 0.05) << "it fell toward its feet";
    EXPECT_NEAR(position("Player").y, 5, 0.2) << "and hardly down the wall as it turned";
    // Kept as the reference for the walk, because the body may slip a little down the wall while
    // it is still turning.
    const float standing = position("Player").y;

    // The view's up follows, so that forward on the stick runs along the wall and not off it.
    const Object& view = object("View");
    EXPECT_GT(glm::dot(view.up(), Vec3{1, 0, 0}), 0.95F);
    hold(Action::Move, Vec2{0, 1});
    wait(1);
    EXPECT_GT(position("Player").z, 2);
    EXPECT_NEAR(position("Player").x, 0, 0.05);
    EXPECT_NEAR(position("Player").y, standing, 0.01) << "once on the wall it does not slide down it";
    EXPECT_TRUE(isNear(object("Player").forward(), {0, 0, 1}, 0.05F)) << "facing the way it walks";
    hold(Action::Move, Vec2{0});

    tap(Action::Jump);
    wait(0.3);
    // Here x is the height above the wall's face, so the jump shows in x as it would in y on a
    // floor.
    EXPECT_GT(position("Player").x, 0.7) << "a jump leaves the wall along up";
    wait(1.5);
    EXPECT_TRUE(movement().isGrounded());
    EXPECT_NEAR(position("Player").x, 0, 0.05);
}

TEST_F(OnAWall, TurnedUprightAgainItTurnsSmoothlyAndDropsToTheFloor) {
    wait(1);
    movement().upDirection = worldUp;
    // Up starts at right angles to the world's, where the dot product is 0, and ends along it at
    // 1. After 0.05 s it must be somewhere between.
    wait(0.05);
    const float partway = glm::dot(movement().up(), worldUp);
    EXPECT_GT(partway, 0.1F) << "it turns over a moment, not at once";
    EXPECT_LT(partway, 0.9F);
    wait(3);
    // Compared exactly, so the turn has to arrive at the world's up and not merely creep toward
    // it.
    EXPECT_EQ(movement().up(), worldUp);
    EXPECT_TRUE(isNear(object("Player").up(), worldUp, 1e-3F)) << "the body upright too";
    EXPECT_NEAR(position("Player").y, 0, 0.05);
    EXPECT_GT(glm::dot(object("View").up(), worldUp), 0.95F);
}

TEST_F(OnAWall, AFieldsUpLastsOnlyWhileTheFieldKeepsSettingIt) {
    // The centre lies 100 m away on the -x side at the player's height, so the up that points away
    // from it is +x, the same as the wall's. It is given only once here, whereas a direction
    // written to upDirection stays, as the tests above rely on.
    movement().standAround({-100, 5, 0});
    wait(0.05);
    EXPECT_GT(movement().up().x, 0.1F);
    wait(2);
    // Two seconds without another call are enough for both the wanted and the actual up to be the
    // world's again.
    EXPECT_EQ(movement().upDirection, worldUp) << "no field set it again";
    EXPECT_EQ(movement().up(), worldUp);
}

}  // namespace
}  // namespace holdout
