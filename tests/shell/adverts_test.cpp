/*
 * Tests adverts in a running game by stepping time and comparing the house adverts' state and the
 * log with what is expected. One test follows a check through its advert steps in order; the other
 * shows that the app-open advert comes once and that a change of focus does not bring it back.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/adverts/house/house_adverts.h"
#include "platform/input/input.h"
#include "support/game_test.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using Adverts = GameTest;

TEST_F(Adverts, ASuccessfulCheckTakesItsAdvertStepsInOrderSoAHideUndoesAShowAndARefreshShowsAgain) {
    load(R"(return {
        { name = "Check", { "AD_CHecknet", UINet = "No connection", Auto_Banner = true, Auto_MRec = true,
            Auto_Hide_Banner = true, Auto_Hide_MRec = true, wait_Auton_SH_MRec = true } },
        { name = "No connection", active = false },
    })");
    wait(0.5);
    const auto& adverts = service<HouseAdverts>();
    // Both the show and the hide are switched on, so the banner ends hidden because its hide runs
    // last.
    EXPECT_FALSE(adverts.banner().has_value());
    EXPECT_TRUE(adverts.hasRectangle()) << "shown again 0.1 s after its refresh hid it";
    EXPECT_THAT(takeLog(), ElementsAre("info: Internet_OK", "info: Show_Banner", "info: Show_Mrec",
                                       "info: Hide_Banner", "info: Hide_MRec", "info: SH_MRec"));
}

TEST_F(Adverts, TheTitleShowsTheAppOpenAdvertOnceASecondAfterItsStartWhateverTheFocusDoes) {
    const auto appOpens = [this] {
        // Taking the log empties it, so each count covers the lines since the previous one.
        const auto lines = takeLog();
        return std::ranges::count(lines, "info: Showing App Open Ad (once per session)");
    };
    const auto& adverts = service<HouseAdverts>();
    loadScene("Intro");
    frame();
    service<Input>().setFocused(false);
    frame();
    service<Input>().setFocused(true);
    wait(0.8);
    EXPECT_FALSE(adverts.fullScreen().has_value());

    // The waits add up to about 1.2 s, past the one-second mark that 0.8 s fell short of.
    wait(0.4);
    EXPECT_EQ(adverts.fullScreen(), HouseAdverts::FullScreen::AppOpen);
    EXPECT_EQ(appOpens(), 1);

    service<HouseAdverts>().finish(true);
    service<Input>().setFocused(false);
    frame();
    service<Input>().setFocused(true);
    // Longer than the first delay, so an advert set off by the returning focus would have appeared
    // by now.
    wait(1.5);
    EXPECT_FALSE(adverts.fullScreen().has_value());
    EXPECT_EQ(appOpens(), 0);
}

}  // namespace
}  // namespace holdout
