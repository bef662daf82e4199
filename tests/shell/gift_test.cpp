/*
 * Tests the gift button of the `Mainmenu` scene: a tap opens a rewarded video, and watching it to
 * the end adds 1000 to `SavedCash`. The tests tap, step a frame so that the tap or the video's end
 * takes effect, and finish the video with true for watched or false for closed early. Then they
 * read the store, the log and the advert on screen.
 */
#include "shell/wallet/gift_reward.h"

#include <gmock/gmock.h>

#include "platform/adverts/gift/gift_button.h"
#include "platform/adverts/house/house_adverts.h"
#include "platform/store/store.h"
#include "support/game_test.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class Gift : public GameTest {
protected:
    void SetUp() override {
        loadScene("Mainmenu");
        // Lets the scene's start pass and drops its log, so the tests can match exactly the lines
        // that their own taps cause.
        wait(0.5);
        takeLog();
    }

    HouseAdverts& adverts() const { return service<HouseAdverts>(); }
    void tapGift() const { component<GiftButton>("Gift").tap(); }
};

TEST_F(Gift, PaysForAWatchedVideoOnlyAndThenWaitsAnHour) {
    tapGift();
    frame();
    ASSERT_EQ(adverts().fullScreen(), HouseAdverts::FullScreen::Rewarded);
    EXPECT_THAT(takeLog(),
                ElementsAre("info: Reward_Gift Clicked -> Time Expired: True", "info: Reward_Gift"));
    adverts().finish(true);
    frame();
    EXPECT_EQ(store().readInt("SavedCash"), 1000);

    // This tap comes a few frames after the first, so a little under an hour is left, which the
    // log shows as 00:59:59 and a fraction.
    tapGift();
    frame();
    EXPECT_EQ(adverts().fullScreen(), std::nullopt);
    EXPECT_EQ(store().readInt("SavedCash"), 1000);
    // The time left follows at once, with the fraction of a second in seven digits.
    EXPECT_THAT(takeLog(), ElementsAre("info: Reward_Gift Clicked -> Time Expired: False",
                                       MatchesRegex(R"(info: Wait00:59:59\.[0-9]{7})")));
}

TEST_F(Gift, AVideoClosedEarlyPaysNothingAndTheNextTapTriesAgain) {
    tapGift();
    frame();
    adverts().finish(false);
    frame();
    EXPECT_EQ(store().readInt("SavedCash"), 0);

    // The tap that found the time expired restarted the hour.
    tapGift();
    frame();
    EXPECT_EQ(adverts().fullScreen(), std::nullopt);
}

TEST_F(Gift, ASecondVideoAskedForMeanwhileIsRefused) {
    tapGift();
    frame();
    bool answered = false;
    // Starts as true, so the false expected below can come only from the callback.
    bool answer = true;
    adverts().showRewarded(Callback<bool>(component<GiftButton>("Gift"), [&](bool watched) {
        answered = true;
        answer = watched;
    }));
    frame();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(answer);
    // Ends the first video, which the refused request left running, so its reward is still paid.
    adverts().finish(true);
    frame();
    EXPECT_EQ(store().readInt("SavedCash"), 1000);
}

TEST_F(Gift, AVideoThatEndsAfterItsSceneIsGoneReachesNobody) {
    tapGift();
    frame();
    // The button's scene is replaced while the video still runs. The wait after its end gives a
    // late payment time to show up in the store.
    loadScene("Depot");
    adverts().finish(true);
    wait(0.2);
    EXPECT_EQ(store().readInt("SavedCash"), 0);
}

}  // namespace
}  // namespace holdout
