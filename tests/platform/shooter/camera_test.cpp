/*
 * Checks where the third-person camera ends up as the player looks around, and what it does when
 * something stands in its way. Each test builds a small scene, sets the pitch or turns the look,
 * and waits for the camera to settle. It then measures the view object's place and direction, or
 * asks the controller for its reach, pitch and the player's opacity. Physics queries serve as an
 * independent check that the camera is clear of walls.
 */
#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/shooter/camera/camera_controller.h"
#include "platform/shooter/shooter_fixture.h"

namespace holdout {
namespace {

class Following : public ShooterTest {
protected:
    Object& view() const { return object("View"); }
    CameraController& controller() const { return component<CameraController>("Camera Rig"); }
};

TEST_F(Following, TheCameraSitsBehindTheRightShoulderAndOrbitsWithTheLook) {
    build(R"(rig.player { position = { 0, 0, 0 } })");
    controller().pitchTarget = 0;
    wait(1);
    EXPECT_TRUE(isNear(view().position(), {0.55F, 1.6F, -3.2F}));
    EXPECT_TRUE(isNear(view().forward(), worldForward));

    input().addLookTurn({90, 0});
    wait(1);
    // A quarter turn takes forward from +z to +x and right from +x to -z. The offset of 0.55 right
    // and 3.2 back therefore goes from (0.55, -3.2) in x and z to (-3.2, -0.55), while the height
    // stays.
    EXPECT_TRUE(isNear(view().position(), {-3.2F, 1.6F, -0.55F}));
    EXPECT_TRUE(isNear(view().forward(), worldRight));
}

TEST_F(Following, AWallBehindThePlayerPullsTheCameraInAndNeverLetsItInside) {
    // A thin wall one metre behind, and one close on the right.
    build(R"(rig.player { position = { 0, 0, 0 } },
             { name = "Back Wall", position = { 0, 1.5, -1 }, { "BoxCollider", size = { 10, 3, 0.05 } } },
             { name = "Side Wall", position = { 0.5, 1.5, 0 }, { "BoxCollider", size = { 0.05, 3, 10 } } })");
    controller().pitchTarget = 0;
    // The turns add up, so the yaws tried are 0, 30, 60, 90, 150, 210 and 300 degrees, which swing
    // the camera toward both walls and the corner between them.
    for (const float turn : {0.0F, 30.0F, 30.0F, 30.0F, 60.0F, 60.0F, 90.0F}) {
        input().addLookTurn({turn, 0});
        wait(0.5);
        // A ball the size of the near plane's distance is tested rather than a point, since a wall
        // nearer than that would be cut open in the picture. The player is left out because the
        // camera may come close to the body.
        const auto inside = physics().overlapSphere(view().position(), component<Camera>("View").nearPlane,
                                                    {.ignored = &object("Player")});
        EXPECT_TRUE(inside.empty()) << "at a yaw of " << controller().yaw();
        // The walls are 0.05 thick, so their near faces lie 0.025 in front of their centres, at x
        // = 0.475 and z = -0.975.
        EXPECT_LT(view().position().x, 0.5F - 0.025F);
        EXPECT_GT(view().position().z, -1 + 0.025F);
    }
}

TEST_F(Following, APostBehindTheShoulderNeverStandsBetweenTheCameraAndTheCrosshairsTarget) {
    // Thin enough to miss the sweep from the head out to the camera, and right on the crosshair's line.
    build(R"(rig.player { position = { 0, 0, 0 } },
             { name = "Post", position = { 0.55, 1.5, -1.2 }, { "BoxCollider", size = { 0.1, 3, 0.1 } } })");
    controller().pitchTarget = 0;
    wait(1);
    // The player's distance measured along the view direction. It ends the ray level with the
    // player, so that only things on the near side count as being in the way.
    const float toPlayer = glm::dot(object("Player").position() - view().position(), view().forward());
    EXPECT_FALSE(
        physics().raycast({view().position(), view().forward()}, toPlayer, {.ignored = &object("Player")}));
    // Coming in moves the crosshair's line toward the head: a few centimetres take it past the post.
    EXPECT_LT(controller().reach(), 3.2F);
    EXPECT_GT(controller().reach(), 2.5F) << "no further in than it must";
}

TEST_F(Following, ThePlayerFadesAsAWallPushesTheCameraUpToItAndShowsAgainAsItDrawsAway) {
    // The player's body and the gun in its hand, each a renderer of its own.
    build(R"(rig.player { position = { 0, 0, 0 }, figure = { name = "Spine", position = { 0, 1.2, 0 },
                 { "MeshRenderer", model = require("common.shapes").box({ 0, 0, 0 }, { 0.5, 0.5, 0.3 }, "#ffffff") },
                 { name = "Gun", { "MeshRenderer", model = require("common.shapes").box({ 0, 0, 0 }, { 0.1, 0.1, 0.4 }, "#000000") } } } },
             { name = "Wall", position = { 0, 1.5, -0.5 }, { "BoxCollider", size = { 10, 3, 0.05 } } })");
    controller().pitchTarget = 0;
    const auto opacities = [&] {
        std::vector<float> found;
        for (const Ref<MeshRenderer>& each : object("Player").getAllBelow<MeshRenderer>()) {
            found.push_back(each->opacity);
        }
        return found;
    };
    wait(1);
    EXPECT_LT(controller().reach(), 0.6F);
    EXPECT_THAT(opacities(), testing::Each(0.0F)) << "a camera at the back of the head sees past it";

    // With the wall gone the camera is free to draw back. The check after 0.1 s catches the
    // opacity between its two ends, and the one after two more seconds finds both settled.
    object("Wall").setActive(false);
    wait(0.1);
    EXPECT_GT(controller().playerOpacity(), 0);
    EXPECT_LT(controller().playerOpacity(), 1) << "it comes back smoothly";
    wait(2);
    EXPECT_NEAR(controller().reach(), 3.25F, 0.05F);
    EXPECT_THAT(opacities(), testing::Each(1.0F));
}

TEST_F(Following, NoLeanTipsThePitchPastTheLookLimitsNotEvenOverADeadPlayer) {
    build(R"(rig.player { position = { 0, 0, 0 } })");
    wait(0.5);
    for (const bool dead : {false, true}) {
        // The living player goes first, because the damage is not undone between the rounds.
        if (dead) character().health().damage(1000);
        for (const float lean : {85.0F, -80.0F}) {
            controller().pitchTarget = lean;
            wait(1);
            EXPECT_GE(controller().pitch(), controller().lowestPitch) << (dead ? "dead" : "alive");
            EXPECT_LE(controller().pitch(), controller().highestPitch) << (dead ? "dead" : "alive");
        }
    }
}

}  // namespace
}  // namespace holdout
