/*
 * Drives a small AnimatedAction through the shooter scene to check when an action starts, plays,
 * ends and hears input. The action is added to the player in code, the tests feed it key presses
 * and let simulated time pass, and the base class answers through hooks that raise counters. The
 * tests then read those counters.
 */
#include "platform/scene/registry.h"
#include "platform/shooter/actions/animated_action.h"
#include "platform/shooter/player/player_control.h"
#include "platform/shooter/shooter_fixture.h"

namespace holdout {
namespace {

/// Writes down the hooks that its base calls, and starts when the jump is pressed.
class Hop : public AnimatedAction {
public:
    int starts = 0;
    int frames = 0;
    int ends = 0;
    bool heard = false;

    static void describe(Description<Hop>& description) { description.extends<AnimatedAction>(); }

private:
    void ActionCondition() override {
        // Recorded before the key is looked at, so a test can tell whether input is open without
        // starting the action.
        heard = acceptsInput();
        if (heard && service<Input>().pressed(Action::Jump)) startAction();
    }
    void OnActionStarted() override { ++starts; }
    void OnActionIsPlaying() override { ++frames; }
    void OnActionEnded() override { ++ends; }
};

class Actions : public ShooterTest {
protected:
    void SetUp() override {
        game().registry().add<Hop>("Hop");
        build(R"(rig.player { position = { 0, 0, 0 } })");
        object("Player").add<Hop>([](Hop& hop) { hop.duration = 0.5F; });
        wait(0.2);
    }

    Hop& hop() const { return component<Hop>("Player"); }
};

TEST_F(Actions, AnActionStartsPlaysForItsDurationAndEndsOnce) {
    tap(Action::Jump);
    EXPECT_EQ(hop().starts, 1);
    EXPECT_TRUE(hop().isPlaying());
    wait(1);
    EXPECT_EQ(hop().starts, 1);
    EXPECT_EQ(hop().ends, 1);
    // Half a second at 60 frames a second is 30 frames, give or take one at either end.
    EXPECT_NEAR(hop().frames, 30, 1);
    EXPECT_FALSE(hop().isPlaying());
}

TEST_F(Actions, AnActionHearsNoInputOnceTheSceneTakesItAway) {
    EXPECT_TRUE(hop().heard);
    component<PlayerControl>("Player").setEnabled(false);
    // heard changes only when ActionCondition runs, so a frame must pass first.
    frame();
    EXPECT_FALSE(hop().heard);
    tap(Action::Jump);
    EXPECT_EQ(hop().starts, 0);
}

}  // namespace
}  // namespace holdout
