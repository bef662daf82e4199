/*
 * Walks a player up a row of two pads and checks what each one switches: the aim script, the view,
 * the crosshair and the use of the mouse. The first pad hands over to the pointer in a side view,
 * and the second gives the shoulder view back, so the order of the walk matters. The camera is
 * held by both the character's aiming and the player control, and the two must change together.
 */
#include <gmock/gmock.h>

#include "gameplay/aiming/aim_actions.h"
#include "platform/input/input.h"
#include "platform/shooter/camera/camera_controller.h"
#include "platform/shooter/character/aiming.h"
#include "platform/shooter/player/player_control.h"
#include "platform/shooter/shooter_fixture.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Zavtor::ActionScripts::AimOnMousePosition;
using Zavtor::ActionScripts::AimOnRightJoystickDirection;

/// The player with both aim scripts switched off, the shoulder camera and a side view that waits switched
/// off, and a row of pads up the +z axis: the pointer in the side view at 3 m, the shoulder again at 6 m.
class AimStations : public ShooterTest {
protected:
    // Both scripts start disabled, so one found enabled later was switched on by a pad.
    void buildRow(
        std::string_view scripts = R"({ "Zavtor.ActionScripts.AimOnMousePosition", enabled = false },
            { "Zavtor.ActionScripts.AimOnRightJoystickDirection", enabled = false })") {
        // Doubled braces come out of the format as single ones. The text of `scripts` is inserted
        // as it stands, so its own braces are written once.
        build(fmt::format(R"(
            rig.player {{ position = {{ 0, 0, 0 }}, abilities = {{ {} }} }},
            require("combat.practice").fixedView {{ name = "Side View", pitch = 5, distance = 7 }},
            {{ name = "Crosshair" }},
            require("combat.practice").aimPad {{ name = "Side pad", position = {{ 0, 0, 3 }},
                aim = "PointerSideView", view = "Side View", chosen = {{ {{ "Crosshair", active = false }} }} }},
            require("combat.practice").aimPad {{ name = "Shoulder pad", position = {{ 0, 0, 6 }},
                aim = "Crosshair", view = "Camera Rig", chosen = {{ {{ "Crosshair", active = true }} }} }})",
                          scripts));
        wait(0.2);
    }

    /// Walks up the row until the player stands at `z`.
    void walkTo(float z) {
        // Goes on until z is reached, so the way must be free, and the player may stop up to one
        // frame's walk beyond it. It only walks forwards: the pads have to be visited in rising z.
        hold(Action::Move, Vec2{0, 1});
        while (position("Player").z < z) frame();
        hold(Action::Move, Vec2{0, 0});
        // Gives the pad underfoot time to act before a test looks.
        wait(0.2);
    }

    // A pointer, so that tests can compare which camera it is and not just how it is set.
    const CameraController* camera() const { return character().aiming().camera.get(); }
};

TEST_F(AimStations, EachPadGivesItsAimAndViewAndTheShoulderPadGivesThemBack) {
    buildRow();
    auto& pointer = component<AimOnMousePosition>("Player");
    auto& stick = component<AimOnRightJoystickDirection>("Player");
    const auto& side = component<CameraController>("Side View");
    EXPECT_EQ(input().mouseUse(), MouseUse::Look) << "the shoulder camera captures the mouse";

    walkTo(3);
    EXPECT_TRUE(pointer.isEnabled());
    EXPECT_TRUE(pointer.TwoDimensional);
    EXPECT_FALSE(stick.isEnabled());
    EXPECT_EQ(camera(), &side);
    EXPECT_EQ(component<PlayerControl>("Player").camera.get(), &side) << "moves follow the side view";
    EXPECT_TRUE(object("Side View").isActive());
    EXPECT_FALSE(object("Camera Rig").isActive());
    EXPECT_FALSE(object("Crosshair").isActive());
    EXPECT_EQ(input().mouseUse(), MouseUse::Aim) << "the pointer stays free to aim";
    // A zero vector stands for no aim point, so any other value shows that the pointer script is
    // aiming.
    EXPECT_NE(character().aiming().lookAtPosition, Vec3{0});

    walkTo(6);
    EXPECT_FALSE(pointer.isEnabled());
    // The disabled script must also clear its last point, or the character would go on aiming
    // there.
    EXPECT_EQ(character().aiming().lookAtPosition, Vec3{0}) << "the crosshair aims again";
    EXPECT_EQ(camera(), &component<CameraController>("Camera Rig"));
    EXPECT_TRUE(object("Camera Rig").isActive());
    EXPECT_FALSE(object("Side View").isActive());
    EXPECT_TRUE(object("Crosshair").isActive());
    EXPECT_EQ(input().mouseUse(), MouseUse::Look);
}

TEST_F(AimStations, APlayerWithoutTheScriptIsToldAndKeepsItsAim) {
    buildRow("");
    walkTo(3);
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("warning: AimStation on Side pad: the player Player has no "
                                                 "pointer aim script")));
    // The pad gives up as a whole: with no script to enable, it switches neither the view nor the
    // crosshair.
    EXPECT_EQ(camera(), &component<CameraController>("Camera Rig"));
    EXPECT_TRUE(object("Crosshair").isActive());
}

}  // namespace
}  // namespace holdout
