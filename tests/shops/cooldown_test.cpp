/*
 * Moves the wall clock by hand and checks how a reward button counts down its wait after a video,
 * when it can be pressed again and what its label reads. The fixture starts the wait on the first
 * helmet's button, so most tests begin with almost four hours left. Moving the clock changes
 * nothing on screen until a frame passes or the countdown method is called.
 */
#include <gmock/gmock.h>

#include "menu_shops.h"
#include "platform/core/wall_clock.h"
#include "shops/reward_buttons.h"

namespace holdout {
namespace {

using namespace std::chrono_literals;

/// The helmet button, cooling down from a video that ended just now.
class Cooldown : public MenuShops {
protected:
    // The order matters: the base class sets the menu up, the helmet page makes the button active,
    // and only then can its video be watched.
    void SetUp() override {
        MenuShops::SetUp();
        openHelmets();
        watch("Reward_Helmet1");
    }

    void openHelmets() {
        object("Wardrobe page").setActive(true);
        object("Helmet_Menu").setActive(true);
        frame();
    }

    void passTime(std::chrono::duration<double> span) { service<WallClock>().advance(span); }

    /// The countdown, written as the next frame would, without letting a frame's time pass.
    std::string countdown() {
        call("Reward_Helmet1", "Reward_Helmet1", "TimerScript");
        return text("Helmet1 rest");
    }
};

struct Countdown {
    double secondsLeft;
    std::string_view text;
};

TEST_F(Cooldown, RoundsTheTimeLeftToWholeSecondsBeforeItSplitsIt) {
    const auto cases = std::to_array<Countdown>({
        {14400, "4:00:00s"},
        {14399.999, "4:00:00s"},
        {14399.4, "3:59:59s"},
        {3725.3, "1:02:05s"},
        {59.7, "0:01:00s"},
        {0.4, "0:00:00s"},
        {0, "0:00:00s"},
        {-2, "0:00:00s"},
    });
    // The frame after the video has already taken its share of the four hours.
    const std::uint64_t start = component<Reward_Helmet1>().lastChestOpen();
    for (const Countdown& each : cases) {
        // A tick is 100 nanoseconds, so 1e7 of them make a second.
        const auto now = std::chrono::duration<double>(service<WallClock>().localTicks() - start) / 1e7;
        // Moves the clock by the difference to the wanted moment: for 14399.4 seconds left it has
        // to stand 0.6 after the start. 59.7 left rounds to 60 and reads "0:01:00s"; splitting
        // before rounding would give sixty seconds and no minute.
        passTime(std::chrono::duration<double>(14400 - each.secondsLeft) - now);
        EXPECT_EQ(countdown(), each.text) << each.secondsLeft << " s left";
    }
}

TEST_F(Cooldown, LocksTheButtonUntilTheFourHoursArePast) {
    EXPECT_FALSE(isInteractable("Reward_Helmet1"));
    EXPECT_EQ(store().readText("LastButtonOpen"),
              std::to_string(component<Reward_Helmet1>().lastChestOpen()));
    EXPECT_EQ(store().readText("LastButtonOpen").size(), 18U);

    passTime(4h - 1s);
    frame();
    EXPECT_FALSE(isInteractable("Reward_Helmet1"));
    EXPECT_EQ(text("Helmet1 rest"), "0:00:01s");

    // Once the wait is over the label is emptied, where a moment earlier it still showed a time.
    passTime(1s);
    frame();
    EXPECT_TRUE(isInteractable("Reward_Helmet1"));
    EXPECT_EQ(text("Helmet1 rest"), "");
}

TEST_F(Cooldown, EndsWhenTheClockIsSetBackOrTheSceneIsLoadedAgain) {
    // Puts the clock before the moment at which the video ended, which counts as the end of the
    // wait.
    passTime(-1min);
    frame();
    EXPECT_TRUE(isInteractable("Reward_Helmet1"));

    // Starts a new wait, so that loading the menu again has one to end.
    watch("Reward_Helmet1");
    openMenu();
    openHelmets();
    EXPECT_TRUE(isInteractable("Reward_Helmet1"));
}

TEST_F(Cooldown, IsEachButtonsOwnAndOfItsOwnLength) {
    object("Helmet_Main_2").setActive(true);
    // 60,000 milliseconds are 60 seconds, so 61 are enough for this button while the first
    // helmet's still has nearly four hours to go.
    component<Reward_Helmet2>().msToWait = 60'000;
    watch("Reward_Helmet2");
    passTime(61s);
    frame();
    EXPECT_TRUE(isInteractable("Reward_Helmet2"));
    EXPECT_FALSE(isInteractable("Reward_Helmet1"));
}

TEST_F(Cooldown, TheConfirmationStillOpensAndClosesMeanwhile) {
    call("Reward_Helmet1", "Reward_Helmet1", "Show_UI_AD");
    EXPECT_TRUE(isActive("Helmet1 confirmation"));
    call("Reward_Helmet1", "Reward_Helmet1", "Cancel_UI_AD");
    EXPECT_FALSE(isActive("Helmet1 confirmation"));
}

TEST_F(Cooldown, AHandedButtonIsReadyFromItsFirstFrame) {
    object("Hair_Buy_7").setActive(true);
    frame();
    EXPECT_TRUE(isInteractable("RewardHair7"));
    // The button locks and shows the full four hours at once, with no further frame in the test.
    watch("RewardHair7");
    EXPECT_FALSE(isInteractable("RewardHair7"));
    EXPECT_EQ(text("Hair07 rest"), "4:00:00s");
}

}  // namespace
}  // namespace holdout
