#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "platform/core/game_time.h"

namespace holdout {
namespace {

// One frame of play in which play claims the mouse, as the player's camera does.
void playFrame(Input& input) {
    input.claimMouse(MouseUse::Look);
    input.endFrame();
}

TEST(MouseButtons, FireOnlyWhileTheMouseServesPlay) {
    GameTime time;
    Input input(time);

    input.holdMouseButton(Action::Fire, true);
    EXPECT_FALSE(input.held(Action::Fire)) << "a click in a menu is no shot";
    input.holdMouseButton(Action::Fire, false);

    playFrame(input);
    ASSERT_EQ(input.mouseUse(), MouseUse::Look);
    input.holdMouseButton(Action::Fire, true);
    EXPECT_TRUE(input.held(Action::Fire));

    // Esc while the button is down: letting go still counts, or the gun would go on firing.
    input.toggleEscape();
    playFrame(input);
    ASSERT_EQ(input.mouseUse(), MouseUse::Interface);
    input.holdMouseButton(Action::Fire, false);
    EXPECT_FALSE(input.held(Action::Fire));

    // With the mouse freed, a click on a button, or the one that hands the mouse back, fires nothing.
    input.addPointerEvent({PointerEvent::Phase::Down, Vec2{640, 360}});
    input.holdMouseButton(Action::Fire, true);
    input.holdMouseButton(Action::Aim, true);
    EXPECT_FALSE(input.held(Action::Fire));
    EXPECT_FALSE(input.held(Action::Aim));
    input.holdMouseButton(Action::Fire, false);
    input.holdMouseButton(Action::Aim, false);
    playFrame(input);
    ASSERT_EQ(input.mouseUse(), MouseUse::Look) << "the click took the mouse back";

    input.holdMouseButton(Action::Fire, true);
    EXPECT_TRUE(input.held(Action::Fire));
}

// A window that opens behind another, or whose focus comes back only after the click that brings it, has no
// captured mouse: that click fires nothing, whichever of the two the window's system reports first.
TEST(MouseButtons, NoShotFromTheClickThatBringsTheFocus) {
    GameTime time;
    Input input(time);
    input.setFocused(false);
    playFrame(input);
    EXPECT_EQ(input.mouseUse(), MouseUse::Interface)
        << "the mouse is free while another window has the focus";

    for (const bool focusFirst : {true, false}) {
        SCOPED_TRACE(focusFirst ? "focus, then click" : "click, then focus");
        if (focusFirst) input.setFocused(true);
        input.addPointerEvent({PointerEvent::Phase::Down, Vec2{640, 360}});
        input.holdMouseButton(Action::Fire, true);
        EXPECT_FALSE(input.held(Action::Fire));
        if (!focusFirst) input.setFocused(true);
        input.holdMouseButton(Action::Fire, false);
        playFrame(input);
        ASSERT_EQ(input.mouseUse(), MouseUse::Look);

        input.holdMouseButton(Action::Fire, true);
        EXPECT_TRUE(input.held(Action::Fire)) << "the next click fires";
        input.holdMouseButton(Action::Fire, false);
        input.setFocused(false);
        playFrame(input);
        ASSERT_EQ(input.mouseUse(), MouseUse::Interface);
    }
}

}  // namespace
}  // namespace holdout
