/*
 * Seeds the store with video counts, lets the counters start, and reads back the labels and the
 * options they leave shown. Counts go into the store before a scene loads, because a counter reads
 * its saved count when it starts. Later changes go through videoCount().add, a finished video or a
 * fresh load, and need a frame before the labels are read. One test loads a small scene of its
 * own, where the counter starts after the video.
 */
#include <gmock/gmock.h>

#include <limits>

#include "counters/counters.h"
#include "platform/store/store.h"
#include "platform/ui/label.h"
#include "support/game_test.h"

namespace holdout {
namespace {

/// The shipped menu, whose counters all run whichever page is open.
class Counters : public GameTest {
protected:
    /// Opens the menu on a save that holds these counts.
    void openWith(std::initializer_list<std::pair<std::string_view, int>> counts) {
        // Written before the load, since the counters take their counts from the store as they
        // start.
        for (const auto& [key, count] : counts) store().writeInt(key, count);
        loadScene("Mainmenu");
        // One frame lets the counters start and write their labels.
        frame();
    }

    std::string text(std::string_view label) const { return component<Label>(label).text(); }

    /// The names of the options of this prefix that are shown, from the highest step down.
    std::vector<std::string> shownOptions(std::string_view prefix, int ladder) const {
        // Collects each step that is shown rather than stopping at the first, so an option left on
        // by mistake makes the list too long.
        std::vector<std::string> shown;
        for (int step = ladder; step >= 1; --step) {
            const std::string name = fmt::format("{}{}", prefix, step);
            if (object(name).isActive()) shown.push_back(name);
        }
        return shown;
    }
};

using testing::ElementsAre;

// One counter and what it should show. The number to go is the ladder less the stored count: 15 -
// 14 leaves 1 for the glove, and the option whose name ends in that number is the one shown.
struct Progress {
    // Names the case in a failure message; the lookups use the other fields.
    std::string_view counter;
    std::string_view key;
    int stored;
    std::string_view stem;  ///< Of the labels' names.
    std::string_view optionPrefix;
    // The number of steps, which is also the number of videos that the offer takes.
    int ladder;
    // Text, because it is compared with what the label shows.
    std::string_view toGo;
    std::string_view shownOption;
};

TEST_F(Counters, EachShowsItsCountTheVideosToGoAndTheOneOptionThatGoesWithIt) {
    const auto cases = std::to_array<Progress>({
        {"Count_Sniper", "SavedCashSniperAD", 0, "Sniper", "Buy_Sniper_", 20, "20", "Buy_Sniper_20"},
        {"Count_Glove", "SavedCashGloveAD", 14, "Glove", "Buy_Glove_", 15, "1", "Buy_Glove_1"},
        {"Count_Upper", "SavedCashUpperAD", 29, "Upper", "Buy_Upper_", 30, "1", "Buy_Upper_1"},
        {"Count_Hair5", "SavedCashHair05AD", 2, "Hair05", "Hair_Buy_5_", 8, "6", "Hair_Buy_5_6"},
        {"Count_Eyes3", "SavedCashEyes03AD", 2, "Eyes03", "Eyes_Buy_3_", 3, "1", "Eyes_Buy_3_1"},
        {"Count_Clothes13", "SavedCashClothes13AD", 5, "Clothes13", "Clothes_Buy_13_", 15, "10",
         "Clothes_Buy_13_10"},
        {"Count_Level10", "SavedCashLevel10AD", 10, "Level10", "Level10_", 12, "2", "Level10_2"},
        {"Count_Armor_body", "SavedCashArmorBodyAD", 1, "Armorbody", "Buy_ArmorBody_", 20, "19",
         "Buy_ArmorBody_19"},
        {"Count_Knee_pads", "SavedCashKneepadsAD", 3, "Kneepads", "Buy_Kneepads_", 15, "12",
         "Buy_Kneepads_12"},
        {"Count_Accessories4_2", "SavedCashAccessories4_2AD", 13, "Accessories4_2", "Buy_Accessories4_2_", 15,
         "2", "Buy_Accessories4_2_2"},
        {"Count_Minigun", "SavedCashMinigunAD", 28, "Minigun", "Buy_Minigun_", 30, "2", "Buy_Minigun_2"},
    });
    // All counts are stored before the one load, so the counters run side by side and one that
    // switched another's options would be noticed.
    for (const Progress& each : cases) store().writeInt(each.key, each.stored);
    openWith({});
    for (const Progress& each : cases) {
        SCOPED_TRACE(each.counter);
        EXPECT_EQ(text(fmt::format("{} watched", each.stem)), std::to_string(each.stored));
        EXPECT_EQ(text(fmt::format("{} to go", each.stem)), each.toGo);
        EXPECT_THAT(shownOptions(each.optionPrefix, each.ladder), ElementsAre(each.shownOption));
    }
}

TEST_F(Counters, ACountOffTheLadderShowsAndLeavesTheOfferAsItWas) {
    // Neither count has an option: 5 - 7 is below step 1, and 10 + 1 is above step 10.
    openWith({{"SavedCashPistolaAD", 7}, {"SavedCashHeadAD", -1}});
    EXPECT_EQ(text("Pistola watched"), "7");
    EXPECT_EQ(text("Pistola to go"), "5");  // As the scene wrote it.
    EXPECT_EQ(text("Head watched"), "-1");
    EXPECT_THAT(shownOptions("Buy_Head_", 10), ElementsAre("Buy_Head_10"));
}

TEST_F(Counters, ACountThatPassesTheLadderKeepsTheLastStep) {
    openWith({{"SavedCashPistolaAD", 4}});
    EXPECT_THAT(shownOptions("Buy_Pistola_", 5), ElementsAre("Buy_Pistola_1"));

    // Goes from 4 straight to 6, so no frame sees a count of 5. The watched label follows the
    // store, but the offer stays at the last step that exists.
    Count_Pistola::videoCount().add(store(), 2);
    frame();
    EXPECT_EQ(text("Pistola watched"), "6");
    EXPECT_EQ(text("Pistola to go"), "1");
    EXPECT_THAT(shownOptions("Buy_Pistola_", 5), ElementsAre("Buy_Pistola_1"));
}

TEST_F(Counters, EveryStartReadsTheSaveAgain) {
    openWith({{"SavedCashUmpAD", 3}});
    // TotalCash is static and outlives the scene, so the second load must replace the 3 with the
    // stored 11 rather than keep or add to it.
    EXPECT_EQ(Count_Ump::TotalCash, 3);

    store().writeInt("SavedCashUmpAD", 11);
    loadScene("Mainmenu");
    frame();
    EXPECT_EQ(Count_Ump::TotalCash, 11);
    EXPECT_EQ(text("Ump watched"), "11");
}

// A video button on a page that opens before the counter's page: the count must add to the saved one.
constexpr std::string_view countBeforeItsCounter = R"(
local ui = require("ui.widgets")
return {
    { name = "Later", active = false,
        { "Count_Pistola", CashDisplay = "Watched", Count_AD_Show = "To go", Buy_Pistola_5 = "5",
            Buy_Pistola_4 = "4", Buy_Pistola_3 = "3", Buy_Pistola_2 = "2", Buy_Pistola_1 = "1" },
        ui.label { name = "Watched" }, ui.label { name = "To go" },
        { name = "5" }, { name = "4" }, { name = "3" }, { name = "2" }, { name = "1" },
    },
    ui.canvas { ui.button { name = "Video", { "Reward_Pistola", chestTimer = "Rest", UI_WatchAD = "Confirm" },
        ui.label { name = "Rest" }, { name = "Confirm" } } },
})";

TEST_F(Counters, AVideoBeforeTheCounterStartsAddsToTheSavedCount) {
    store().writeInt("SavedCashPistolaAD", 5);
    // The counter's page is inactive here, so Count_Pistola has not started when the video ends.
    load(countBeforeItsCounter);
    frame();
    call("Video", "Reward_Pistola", "ShowRewardVideo");
    // The advert ends as watched, which earns one count: 5 + 1 = 6. A count that began from an
    // unread total would lose the saved 5.
    service<HouseAdverts>().finish(true);
    EXPECT_EQ(store().readInt("SavedCashPistolaAD"), 6);

    // Showing the page starts the counter, which now reads the 6.
    object("Later").setActive(true);
    frame();
    EXPECT_EQ(text("Watched"), "6");
}

TEST_F(Counters, ACountStopsAtTheLimitsOfItsInteger) {
    constexpr int most = std::numeric_limits<int>::max();
    // One below the limit: the first add reaches it, and the second would overflow but leaves the
    // count where it is.
    openWith({{"SavedCashDualAD", most - 1}});
    Count_Dual::videoCount().add(store(), 1);
    Count_Dual::videoCount().add(store(), 1);
    EXPECT_EQ(store().readInt("SavedCashDualAD"), most);

    // The same at the lower end: from 0 the first add reaches the lowest int, and the second must
    // not wrap round to a positive count.
    Count_Feet::videoCount().add(store(), std::numeric_limits<int>::min());
    Count_Feet::videoCount().add(store(), -1);
    EXPECT_EQ(store().readInt("SavedCashFeetAD"), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace holdout
