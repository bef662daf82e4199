/*
 * Kills a player, or takes its controls away, beside a car, while getting in and at the wheel, and
 * checks that the driving state, the throttle and the drive button follow. SetUp() builds the
 * player, car and button for each test, and getIn() brings the player to the driving state.
 * Effects of a death are read after at least one frame has run.
 */
#include "gameplay/vehicles/drive_button.h"
#include "gameplay/vehicles/vehicle_fixture.h"
#include "platform/input/input.h"
#include "platform/shooter/player/player_control.h"
#include "platform/shooter/ragdoll/ragdoll_controller.h"

namespace holdout {
namespace {

using Zavtor::ActionScripts::DrivingState;

/// The car at the origin facing +z, and beside its entry area a player whose figure goes limp when it dies.
class LimpDriver : public VehicleTest {
protected:
    // Also called by hand inside a test to start a case from a fresh scene.
    void SetUp() override {
        build(R"(rig.player { position = { -2.2, 0, 0 }, abilities = require("vehicles.driver")({}),
                figure = require("character.body")({ animations = require("character.animations.player"),
                    colliders = true }) },
            car { name = "Car" },
            { name = "Touch", { "Canvas" }, { name = "Drive", { "DriveButton" } } })");
        wait(1);
    }

    RagdollController& ragdoll() const { return component<RagdollController>("Player"); }
    DriveButton& button() const { return component<DriveButton>("Drive"); }

    // A failed ASSERT_TRUE returns from this helper only; the calling test records the failure and
    // runs on.
    void getIn() {
        tap(Action::Interact);
        wait(0.25);
        ASSERT_TRUE(driving().IsDriving());
    }
    void kill() { component<Health>("Player").damage(10000); }
};

TEST_F(LimpDriver, KilledAtTheWheelItFallsOutLimpAndTheCarTakesNoMoreThrottle) {
    getIn();
    hold(Action::Move, Vec2{0, 1});
    wait(1);
    // The speed just before the death, which the coasting car must fall below later.
    const float riding = glm::length(velocity("Car"));
    ASSERT_GT(riding, 2);

    kill();
    frame();
    EXPECT_TRUE(ragdoll().isRagdolled());
    EXPECT_EQ(driving().state(), DrivingState::Exiting);
    EXPECT_FALSE(vehicle("Car").IsOn);
    EXPECT_GT(glm::distance(position("Player"), object("Seat").position()), 0.5F)
        << "it is out beside the car";
    EXPECT_GT(ragdoll().movingParts(), 0);

    // The stick is still held forward.
    wait(2);
    EXPECT_EQ(vehicle("Car").FinalThrottle, 0);
    EXPECT_LT(glm::length(velocity("Car")), riding);
    EXPECT_EQ(driving().state(), DrivingState::Idle);
    EXPECT_FALSE(button().isOffered());
}

TEST_F(LimpDriver, TheDeadCannotGetInNorFinishGettingIn) {
    struct Case {
        const char* story;
        double deadAfter;  // s from the press; below 0, dead before it
    };
    for (const Case& each : {Case{"dead beside the car", -1}, Case{"killed while getting in", 0.1}}) {
        SCOPED_TRACE(each.story);
        // The case before leaves a dead player behind, so each one needs a new scene and must
        // subscribe again.
        SetUp();
        int cancelled = 0;
        driving().OnCancelEnterVehicle.subscribe(vehicle("Car"), [&] { ++cancelled; });
        if (each.deadAfter < 0) {
            kill();
            frame();
            EXPECT_FALSE(driving().CanEnterVehicle());
        }
        tap(Action::Interact);
        button().Press();
        if (each.deadAfter >= 0) {
            // A tenth of a second falls inside the quarter second of getting in, so the death
            // breaks off an entry that has begun and raises one cancel event. A player dead
            // beforehand never begins, and raises none.
            wait(each.deadAfter);
            kill();
        }
        wait(0.5);
        EXPECT_EQ(driving().state(), DrivingState::Idle);
        EXPECT_FALSE(vehicle("Car").IsOn);
        EXPECT_EQ(cancelled, each.deadAfter < 0 ? 0 : 1);
    }
}

TEST_F(LimpDriver, WithItsControlsOffThePlayerDrivesNoMore) {
    getIn();
    // Only the control component goes off. The player is alive and stays seated, which is why the
    // state is still driving at the end.
    component<PlayerControl>("Player").setEnabled(false);
    hold(Action::Move, Vec2{0, 1});
    wait(1);
    EXPECT_EQ(vehicle("Car").FinalThrottle, 0);
    EXPECT_LT(glm::length(velocity("Car")), 0.5F);
    EXPECT_FALSE(button().isOffered());
    button().Press();
    EXPECT_TRUE(driving().IsDriving());
}

// Leaving the car keeps the speed that the character rode at: nobody stops dead on stepping out of a moving
// car.
TEST_F(LimpDriver, GettingOutAtSpeedKeepsTheCarsVelocity) {
    getIn();
    hold(Action::Move, Vec2{0, 1});
    wait(1.5);
    hold(Action::Move, Vec2{0, 0});
    const Vec3 riding = velocity("Car");
    ASSERT_GT(glm::length(riding), 3);
    tap(Action::Interact);
    ASSERT_TRUE(driving().IsCharacterExiting());
    // Projects the character's velocity onto the direction of the car: after riding at 5 m/s, more
    // than 4 m/s must remain along it. Sideways motion from stepping out does not count.
    EXPECT_GT(glm::dot(character().body()->velocity(), glm::normalize(riding)), glm::length(riding) * 0.8F);
}

}  // namespace
}  // namespace holdout
