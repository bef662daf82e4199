/*
 * Steps a card with a key variant and a touch variant through time, key presses and finger taps,
 * and checks which variant shows and when the card goes. SetUp gives it 5 seconds to live and a
 * grace of 1 second, and the waits in the tests are chosen around those two numbers.
 */
#include "platform/ui/controls_card.h"

#include "platform/input/input.h"
#include "support/game_test.h"
#include "support/pointing.h"

namespace holdout {
namespace {

class Card : public GameTest {
protected:
    void SetUp() override {
        load(R"(return {
            { name = "Card", { "ControlsCard", keys = "Keys", touch = "Touch", seconds = 5, grace = 1 },
                { name = "Keys", active = false }, { name = "Touch", active = false } },
        })");
    }

    bool isUp() const { return object("Card").isActive(); }
    void press(Action action) {
        service<Input>().hold(Device::Keyboard, action, true);
        frame();
        service<Input>().hold(Device::Keyboard, action, false);
        frame();
    }
};

TEST_F(Card, ShowsTheKeysAndLeavesByItselfButNotWhileTheGameIsFrozen) {
    wait(0.1);
    EXPECT_TRUE(object("Keys").isActive());
    EXPECT_FALSE(object("Touch").isActive());

    service<GameTime>().setScale(0);
    wait(8);
    EXPECT_TRUE(isUp()) << "behind a frozen game nobody has read it";

    service<GameTime>().setScale(1);
    // Had the frozen 8 seconds counted, the card would be gone. Game time is now about 4.6
    // seconds, and 5.6 after the next wait.
    wait(4.5);
    EXPECT_TRUE(isUp());
    wait(1);
    EXPECT_FALSE(isUp());
}

TEST_F(Card, TheFirstPressAfterAMomentDismissesIt) {
    wait(0.1);
    press(Action::Fire);
    EXPECT_TRUE(isUp()) << "a press so soon may be left from the menu";

    // About 1.1 seconds have passed, beyond the grace but far from 5, so the press is what
    // dismisses the card.
    wait(1);
    press(Action::Jump);
    EXPECT_FALSE(isUp());
}

TEST_F(Card, AFirstFingerBringsTheTouchVariantAndATapLaterDismissesIt) {
    // The grace is already over, yet the first finger only swaps the variant.
    wait(2);
    point(*this, PointerEvent::Phase::Down, {640, 360}, 0);
    point(*this, PointerEvent::Phase::Up, {640, 360}, 0);
    EXPECT_TRUE(object("Touch").isActive());
    EXPECT_FALSE(object("Keys").isActive());
    EXPECT_TRUE(isUp());

    wait(1);
    point(*this, PointerEvent::Phase::Down, {640, 360}, 0);
    EXPECT_FALSE(isUp());
}

}  // namespace
}  // namespace holdout
