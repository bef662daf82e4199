/*
 * Presses the trail screen's buttons as a player would and watches the blade's trail and the tail
 * object. The fixture builds the scene in Lua, `press` finds a button by its text and clicks it,
 * and the test reads the trail after each press.
 */
#include "platform/render/effects/trail.h"
#include "platform/ui/button.h"
#include "support/game_test.h"
#include "support/pointing.h"

namespace holdout {
namespace {

/// The trail screen's four buttons over a blade with a trail, and the tail that it keeps shown.
class TrailScreen : public GameTest {
protected:
    void SetUp() override {
        // The `_Start_Trail` component is appended to the object that holds the buttons, and it
        // names the blade and the tail.
        load(R"(
            local ui = require("ui.widgets")
            local screen = ui.immediateButtons { name = "Buttons", left = 0, top = 0, width = 400, height = 300 }
            screen[#screen + 1] = { "_Start_Trail", ProTrailDistort = "Blade", Tail = "Tail" }
            return {
                require("rigs.player").camera(),
                { name = "Blade", { "Trail" } },
                { name = "Tail", active = false },
                ui.canvas { name = "Screen", screen },
            })");
        frame();
        frame();
    }

    // False means that no pressable button has this text or that the tap failed, so callers assert
    // on it.
    bool press(std::string_view text) const {
        for (Button* button : pressableButtons(*this)) {
            if (button->text() != text) continue;
            if (!tap(*this, *button)) return false;
            frame();  // The screen hears the click in its next frame.
            return true;
        }
        return false;
    }

    const Trail& trail() const { return component<Trail>("Blade"); }
};

TEST_F(TrailScreen, ItsButtonsSwitchTheTrailAndTheFirstSwitchesItOff) {
    EXPECT_TRUE(object("Tail").isActive()) << "kept shown";
    ASSERT_TRUE(press("Activate Trail2"));
    EXPECT_TRUE(trail().isActive());
    ASSERT_TRUE(press("Activate Trail1"));
    EXPECT_FALSE(trail().isActive()) << "as its label does not say";
    ASSERT_TRUE(press("Activate Trail2"));
    ASSERT_TRUE(press("Stop Trail2 Smoothly"));
    EXPECT_TRUE(trail().isActive());
    EXPECT_LT(trail().strength(), 1);
    wait(0.4);
    EXPECT_FALSE(trail().isActive()) << "faded out over 0.3 s";
    // Switched on again first, so that the plain stop has something to end, this time without a
    // fade.
    ASSERT_TRUE(press("Activate Trail2"));
    ASSERT_TRUE(press("Stop Trail2"));
    EXPECT_FALSE(trail().isActive());
}

}  // namespace
}  // namespace holdout
