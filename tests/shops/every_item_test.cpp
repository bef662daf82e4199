/*
 * Takes the items for sale through both ways of owning them, videos and coins, and checks two
 * things: which keys of the save change at each step, and what the menu shows after a restart. The
 * table holds the expected names and figures as literals, independent of the game's own catalogue,
 * so a changed key or price shows up as a difference. The videos of all items run side by side in
 * one test. Coins need two tests, because the levels replace each other in the menu and are
 * therefore sold one at a time.
 */
#include <gmock/gmock.h>

#include "menu_shops.h"
#include "shell/restorers/level_restorer.h"

namespace holdout {
namespace {

using testing::UnorderedElementsAreArray;

/// One item for sale, with its names, keys and figures as the player's save and the scene know them.
struct Item {
    std::string_view stem;  ///< Also the key of the price paid.
    // The name of the shop's object, to which the buying helper is directed; it also tells levels
    // from other items.
    std::string_view shop;
    // Shown while the item is still for sale, and hidden once it is owned.
    std::string_view buyPanel;
    // The step is appended as it stands: "Helmet1_Unlock_" gives "Helmet1_Unlock_3" for the third
    // price, and "Unlock_Ump" gives "Unlock_Ump3". The trailing underscore therefore has to be
    // part of the entry where the name has one.
    std::string_view coinUnlockPrefix;
    // The number of coin prices. Step n costs n × 1000, so a ladder of 10 runs from 1000 to
    // 10,000.
    int ladder;
    // The name of both the button's object and its class, which is why `completeVideo` passes it
    // twice.
    std::string_view videoButton;
    // The saved number of videos watched. An unlock lowers it by the threshold and does not clear
    // it.
    std::string_view countKey;
    // Absent from the changes until the unlocking video, which stores the threshold here.
    std::string_view unlockKey;
    int threshold;               ///< What a video unlock stores and takes from the count.
    // The same as the ladder for the items below, except the Minigun, which has 30 prices but
    // unlocks with 29 videos.
    int videosToUnlock;          ///< From none watched.
    // `videosToUnlock` less `threshold`: 10 - 8 = 2 for Helmet1, 29 - 28 = 1 for the Minigun.
    int videosLeft;              ///< Once it has unlocked.
    std::string_view ownedLook;  ///< Shown once the item is owned; for a level, the next level's offer.
};

// clang-format off
const auto items = std::to_array<Item>({
    {"Level1", "Unlockables_Level", "Buy_Level1", "Level1_", 3, "Reward_Level1", "SavedCashLevel1AD", "Level1AD", 1, 3, 2, "Buy_Level2"},
    {"Level2", "Unlockables_Level", "Buy_Level2", "Level2_", 4, "Reward_Level2", "SavedCashLevel2AD", "Level2AD", 2, 4, 2, "Buy_Level3"},
    {"Level3", "Unlockables_Level", "Buy_Level3", "Level3_", 5, "Reward_Level3", "SavedCashLevel3AD", "Level3AD", 3, 5, 2, "Buy_Level4"},
    {"Level4", "Unlockables_Level", "Buy_Level4", "Level4_", 6, "Reward_Level4", "SavedCashLevel4AD", "Level4AD", 4, 6, 2, "Buy_Level5"},
    {"Level5", "Unlockables_Level", "Buy_Level5", "Level5_", 7, "Reward_Level5", "SavedCashLevel5AD", "Level5AD", 5, 7, 2, "Buy_Level6"},
    {"Level6", "Unlockables_Level", "Buy_Level6", "Level6_", 8, "Reward_Level6", "SavedCashLevel6AD", "Level6AD", 6, 8, 2, "Buy_Level7"},
    {"Level7", "Unlockables_Level", "Buy_Level7", "Level7_", 9, "Reward_Level7", "SavedCashLevel7AD", "Level7AD", 7, 9, 2, "Buy_Level8"},
    {"Level8", "Unlockables_Level", "Buy_Level8", "Level8_", 10, "Reward_Level8", "SavedCashLevel8AD", "Level8AD", 8, 10, 2, "Buy_Level9"},
    {"Level9", "Unlockables_Level", "Buy_Level9", "Level9_", 11, "Reward_Level9", "SavedCashLevel9AD", "Level9AD", 9, 11, 2, "Buy_Level10"},
    {"Level10", "Unlockables_Level", "Buy_Level10", "Level10_", 12, "Reward_Level10", "SavedCashLevel10AD", "Level10AD", 10, 12, 2, "MaxLevel"},
    {"Ump", "Unlockables_Gun", "Ump_Buy", "Unlock_Ump", 20, "Reward_Ump", "SavedCashUmpAD", "UmpAD", 18, 20, 2, "Ump_Model"},
    {"Sniper", "Unlockables_Gun", "Sniper_Buy", "Unlock_Sniper", 20, "Reward_Sniper", "SavedCashSniperAD", "SniperAD", 18, 20, 2, "Sniper_Model"},
    {"M4", "Unlockables_Gun", "M4_Buy", "Unlock_M4", 15, "Reward_M4", "SavedCashM4AD", "M4AD", 13, 15, 2, "M4_Model"},
    {"Granade", "Unlockables_Gun", "Granade_Buy", "Unlock_Granade_", 15, "Reward_Granade", "SavedCashGranadeAD", "GranadeAD", 13, 15, 2, "Granade_Model"},
    {"Katana1", "Unlockables_Gun", "Katana1_Buy", "Unlock_Katana1_", 10, "Reward_Katana1", "SavedCashKatana1AD", "Katana1AD", 8, 10, 2, "Katana1_Model"},
    {"Katana2", "Unlockables_Gun", "Katana2_Buy", "Unlock_Katana2_", 15, "Reward_Katana2", "SavedCashKatana2AD", "Katana2AD", 13, 15, 2, "Katana2_Model"},
    {"Basball", "Unlockables_Gun", "Basball_Buy", "Unlock_Basball_", 10, "Reward_Basball", "SavedCashBasballAD", "BasballAD", 8, 10, 2, "Basball_Model"},
    {"Minigun", "Unlockables_Gun", "Minigun_Buy", "Unlock_Minigun_", 30, "Reward_Minigun", "SavedCashMinigunAD", "MinigunAD", 28, 29, 1, "Minigun_Model"},
    {"Hair02", "Hair_Unlockables", "Hair_Buy02", "Hair2_Unlock_", 8, "RewardHair2", "SavedCashHair02AD", "Hair02AD", 6, 8, 2, "Hair_Use02"},
    {"Hair03", "Hair_Unlockables", "Hair_Buy03", "Hair3_Unlock_", 8, "RewardHair3", "SavedCashHair03AD", "Hair03AD", 6, 8, 2, "Hair_Use03"},
    {"Hair04", "Hair_Unlockables", "Hair_Buy04", "Hair4_Unlock_", 8, "RewardHair4", "SavedCashHair04AD", "Hair04AD", 6, 8, 2, "Hair_Use04"},
    {"Hair05", "Hair_Unlockables", "Hair_Buy05", "Hair5_Unlock_", 8, "RewardHair5", "SavedCashHair05AD", "Hair05AD", 6, 8, 2, "Hair_Use05"},
    {"Hair06", "Hair_Unlockables", "Hair_Buy06", "Hair6_Unlock_", 8, "RewardHair6", "SavedCashHair06AD", "Hair06AD", 6, 8, 2, "Hair_Use06"},
    {"Hair07", "Hair_Unlockables", "Hair_Buy07", "Hair7_Unlock_", 8, "RewardHair7", "SavedCashHair07AD", "Hair07AD", 6, 8, 2, "Hair_Use07"},
    {"Hair08", "Hair_Unlockables", "Hair_Buy08", "Hair8_Unlock_", 8, "RewardHair8", "SavedCashHair08AD", "Hair08AD", 6, 8, 2, "Hair_Use08"},
    {"Hair09", "Hair_Unlockables", "Hair_Buy09", "Hair9_Unlock_", 8, "RewardHair9", "SavedCashHair09AD", "Hair09AD", 6, 8, 2, "Hair_Use09"},
    {"Hair10", "Hair_Unlockables", "Hair_Buy010", "Hair10_Unlock_", 8, "RewardHair10", "SavedCashHair10AD", "Hair10AD", 6, 8, 2, "Hair_Use010"},
    {"Hair11", "Hair_Unlockables", "Hair_Buy011", "Hair11_Unlock_", 8, "RewardHair11", "SavedCashHair11AD", "Hair11AD", 6, 8, 2, "Hair_Use011"},
    {"Hair12", "Hair_Unlockables", "Hair_Buy012", "Hair12_Unlock_", 8, "RewardHair12", "SavedCashHair12AD", "Hair12AD", 6, 8, 2, "Hair_Use012"},
    {"Hair13", "Hair_Unlockables", "Hair_Buy013", "Hair13_Unlock_", 8, "RewardHair13", "SavedCashHair13AD", "Hair13AD", 6, 8, 2, "Hair_Use013"},
    {"Hair14", "Hair_Unlockables", "Hair_Buy014", "Hair14_Unlock_", 8, "RewardHair14", "SavedCashHair14AD", "Hair14AD", 6, 8, 2, "Hair_Use014"},
    {"Hair15", "Hair_Unlockables", "Hair_Buy015", "Hair15_Unlock_", 8, "RewardHair15", "SavedCashHair15AD", "Hair15AD", 6, 8, 2, "Hair_Use015"},
    {"Hair16", "Hair_Unlockables", "Hair_Buy016", "Hair16_Unlock_", 8, "RewardHair16", "SavedCashHair16AD", "Hair16AD", 6, 8, 2, "Hair_Use016"},
    {"Clothes2", "Clothes_Unlockables", "Clothes_Buy02", "Clothes2_Unlock_", 10, "RewardClothes2", "SavedCashClothes2AD", "Clothes2AD", 8, 10, 2, "Clothes_Use02"},
    {"Clothes3", "Clothes_Unlockables", "Clothes_Buy03", "Clothes3_Unlock_", 10, "RewardClothes3", "SavedCashClothes3AD", "Clothes3AD", 8, 10, 2, "Clothes_Use03"},
    {"Clothes4", "Clothes_Unlockables", "Clothes_Buy04", "Clothes4_Unlock_", 10, "RewardClothes4", "SavedCashClothes4AD", "Clothes4AD", 8, 10, 2, "Clothes_Use04"},
    {"Clothes5", "Clothes_Unlockables", "Clothes_Buy05", "Clothes5_Unlock_", 10, "RewardClothes5", "SavedCashClothes5AD", "Clothes5AD", 8, 10, 2, "Clothes_Use05"},
    {"Clothes6", "Clothes_Unlockables", "Clothes_Buy06", "Clothes6_Unlock_", 10, "RewardClothes6", "SavedCashClothes6AD", "Clothes6AD", 8, 10, 2, "Clothes_Use06"},
    {"Clothes7", "Clothes_Unlockables", "Clothes_Buy07", "Clothes7_Unlock_", 10, "RewardClothes7", "SavedCashClothes7AD", "Clothes7AD", 8, 10, 2, "Clothes_Use07"},
    {"Clothes8", "Clothes_Unlockables", "Clothes_Buy08", "Clothes8_Unlock_", 10, "RewardClothes8", "SavedCashClothes8AD", "Clothes8AD", 8, 10, 2, "Clothes_Use08"},
    {"Clothes9", "Clothes_Unlockables", "Clothes_Buy09", "Clothes9_Unlock_", 10, "RewardClothes9", "SavedCashClothes9AD", "Clothes9AD", 8, 10, 2, "Clothes_Use09"},
    {"Clothes10", "Clothes_Unlockables", "Clothes_Buy010", "Clothes10_Unlock_", 10, "RewardClothes10", "SavedCashClothes10AD", "Clothes10AD", 8, 10, 2, "Clothes_Use010"},
    {"Clothes11", "Clothes_Unlockables", "Clothes_Buy011", "Clothes11_Unlock_", 10, "RewardClothes11", "SavedCashClothes11AD", "Clothes11AD", 8, 10, 2, "Clothes_Use011"},
    {"Clothes12", "Clothes_Unlockables", "Clothes_Buy012", "Clothes12_Unlock_", 10, "RewardClothes12", "SavedCashClothes12AD", "Clothes12AD", 8, 10, 2, "Clothes_Use012"},
    {"Clothes13", "Clothes_Unlockables", "Clothes_Buy013", "Clothes13_Unlock_", 15, "RewardClothes13", "SavedCashClothes13AD", "Clothes13AD", 13, 15, 2, "Clothes_Use013"},
    {"Eyes02", "Eyes_Unlockables", "Buy_Eyes02", "Eyes2_Unlock_", 3, "RewardEyes2", "SavedCashEyes02AD", "Eyes02AD", 1, 3, 2, "Use_Eyes02"},
    {"Eyes03", "Eyes_Unlockables", "Buy_Eyes03", "Eyes3_Unlock_", 3, "RewardEyes3", "SavedCashEyes03AD", "Eyes03AD", 1, 3, 2, "Use_Eyes03"},
    {"Eyes04", "Eyes_Unlockables", "Buy_Eyes04", "Eyes4_Unlock_", 3, "RewardEyes4", "SavedCashEyes04AD", "Eyes04AD", 1, 3, 2, "Use_Eyes04"},
    {"Eyes05", "Eyes_Unlockables", "Buy_Eyes05", "Eyes5_Unlock_", 3, "RewardEyes5", "SavedCashEyes05AD", "Eyes05AD", 1, 3, 2, "Use_Eyes05"},
    {"Eyes06", "Eyes_Unlockables", "Buy_Eyes06", "Eyes6_Unlock_", 3, "RewardEyes6", "SavedCashEyes06AD", "Eyes06AD", 1, 3, 2, "Use_Eyes06"},
    {"Eyes07", "Eyes_Unlockables", "Buy_Eyes07", "Eyes7_Unlock_", 3, "RewardEyes7", "SavedCashEyes07AD", "Eyes07AD", 1, 3, 2, "Use_Eyes07"},
    {"Helmet1", "Helmet_Unlockables", "Helmet_Buy01", "Helmet1_Unlock_", 10, "Reward_Helmet1", "SavedCashHelmet1AD", "Helmet1AD", 8, 10, 2, "Helmet_Use01"},
    {"Helmet2", "Helmet_Unlockables", "Helmet_Buy02", "Helmet2_Unlock_", 15, "Reward_Helmet2", "SavedCashHelmet2AD", "Helmet2AD", 13, 15, 2, "Helmet_Use02"},
    {"Helmet3", "Helmet_Unlockables", "Helmet_Buy03", "Helmet3_Unlock_", 15, "Reward_Helmet3", "SavedCashHelmet3AD", "Helmet3AD", 13, 15, 2, "Helmet_Use03"},
    {"Helmet4", "Helmet_Unlockables", "Helmet_Buy04", "Helmet4_Unlock_", 20, "Reward_Helmet4", "SavedCashHelmet4AD", "Helmet4AD", 18, 20, 2, "Helmet_Use04"},
    {"Armorbody", "Armor_Unlockables", "Armorbody_Buy", "Armorbody_Unlock_", 20, "Reward_ArmorBody", "SavedCashArmorBodyAD", "ArmorbodyAD", 18, 20, 2, "Armorbody_Model"},
    {"Glove", "Armor_Unlockables", "Glove_Buy", "Glove_Unlock_", 15, "Reward_Glove", "SavedCashGloveAD", "GloveAD", 13, 15, 2, "Glove_Model"},
    {"Kneepads", "Armor_Unlockables", "Kneepads_Buy", "Kneepads_Unlock_", 15, "Reward_Kneepads", "SavedCashKneepadsAD", "KneepadsAD", 13, 15, 2, "Kneepads_Model"},
    {"Accessories1_1", "Accessories1_Unlockables", "Accessories1_1_Buy", "Accessories1_1_Unlock_", 15, "Reward_Accessories1_1", "SavedCashAccessories1_1AD", "Accessories1_1AD", 13, 15, 2, "Accessories1_1_Use"},
    {"Accessories1_2", "Accessories1_Unlockables", "Accessories1_2_Buy", "Accessories1_2_Unlock_", 10, "Reward_Accessories1_2", "SavedCashAccessories1_2AD", "Accessories1_2AD", 8, 10, 2, "Accessories1_2_Use"},
    {"Accessories2_1", "Accessories2_Unlockables", "Accessories2_1_Buy", "Accessories2_1_Unlock_", 10, "Reward_Accessories2_1", "SavedCashAccessories2_1AD", "Accessories2_1AD", 8, 10, 2, "Accessories2_1_Use"},
    {"Accessories2_2", "Accessories2_Unlockables", "Accessories2_2_Buy", "Accessories2_2_Unlock_", 10, "Reward_Accessories2_2", "SavedCashAccessories2_2AD", "Accessories2_2AD", 8, 10, 2, "Accessories2_2_Use"},
    {"Accessories2_3", "Accessories2_Unlockables", "Accessories2_3_Buy", "Accessories2_3_Unlock_", 10, "Reward_Accessories2_3", "SavedCashAccessories2_3AD", "Accessories2_3AD", 8, 10, 2, "Accessories2_3_Use"},
    {"Accessories2_4", "Accessories2_Unlockables", "Accessories2_4_Buy", "Accessories2_4_Unlock_", 15, "Reward_Accessories2_4", "SavedCashAccessories2_4AD", "Accessories2_4AD", 13, 15, 2, "Accessories2_4_Use"},
    {"Accessories3_1", "Accessories3_Unlockables", "Accessories3_1_Buy", "Accessories3_1_Unlock_", 10, "Reward_Accessories3_1", "SavedCashAccessories3_1AD", "Accessories3_1AD", 8, 10, 2, "Accessories3_1_Use"},
    {"Accessories4_1", "Accessories4_Unlockables", "Accessories4_1_Buy", "Accessories4_1_Unlock_", 15, "Reward_Accessories4_1", "SavedCashAccessories4_1AD", "Accessories4_1AD", 13, 15, 2, "Accessories4_1_Use"},
    {"Accessories4_2", "Accessories4_Unlockables", "Accessories4_2_Buy", "Accessories4_2_Unlock_", 15, "Reward_Accessories4_2", "SavedCashAccessories4_2AD", "Accessories4_2AD", 13, 15, 2, "Accessories4_2_Use"},
    {"Accessories5_1", "Accessories5_Unlockables", "Accessories5_1_Buy", "Accessories5_1_Unlock_", 15, "Reward_Accessories5_1", "SavedCashAccessories5_1AD", "Accessories5_1AD", 13, 15, 2, "Accessories5_1_Use"},
    {"Accessories5_2", "Accessories5_Unlockables", "Accessories5_2_Buy", "Accessories5_2_Unlock_", 15, "Reward_Accessories5_2", "SavedCashAccessories5_2AD", "Accessories5_2AD", 13, 15, 2, "Accessories5_2_Use"},
    {"Accessories6_1", "Accessories6_Unlockables", "Accessories6_1_Buy", "Accessories6_1_Unlock_", 15, "Reward_Accessories6_1", "SavedCashAccessories6_1AD", "Accessories6_1AD", 13, 15, 2, "Accessories6_1_Use"},
});
// clang-format on

bool isLevel(const Item& item) {
    // Levels need a test of their own, because `ownedLook` means the next level's offer for them
    // and a higher level hides it.
    return item.shop == "Unlockables_Level";
}

/// Every item of the menu, bought at each of its prices or unlocked by videos, and looked at after a restart.
class EveryItem : public MenuShops {
protected:
    /// What a call changed in the save.
    template <class Call>
    std::map<std::string, Store::Stored> changes(Call&& call) {
        // Taken before the call and held by value, so that the call cannot alter it.
        const auto before = store().contents();
        call();
        auto after = store().contents();
        // Drops the entries that are the same as before, which leaves the new and the altered
        // ones. A key written again with its old value therefore does not count as a change, and a
        // key that the call removed does not appear either.
        std::erase_if(after, [&](const auto& entry) {
            const auto old = before.find(entry.first);
            return old != before.end() && old->second == entry.second;
        });
        return after;
    }

    /// Without the frame that `watch` lets pass, so that many items can have a video in one frame.
    void completeVideo(std::string_view button) {
        // The advert has to be showing before it can be finished. `true` reports it as watched to
        // the end, so the reward is given.
        call(button, button, "ShowRewardVideo");
        service<HouseAdverts>().finish(true);
    }

    void restartMenu() {
        // Ends the running game first, so that the menu opened next has to work out what is owned
        // from the save.
        restart();
        openMenu();
    }
};

TEST_F(EveryItem, UnlocksByVideosWritingOnlyItsOwnKeysAndStaysOwned) {
    // 30 rounds are enough, since the Minigun takes the most videos with 29.
    for (int video = 1; video <= 30; ++video) {
        for (const Item& item : items) {
            // An item gets no more videos once it has unlocked, so its count stays at `videosLeft`
            // for the rest of the test.
            if (video > item.videosToUnlock) continue;
            SCOPED_TRACE(fmt::format("{}, video {}", item.stem, video));
            // Wraps a single video, so a key that belongs to another item would appear among the
            // changes and fail the comparison.
            auto written = changes([&] { completeVideo(item.videoButton); });
            written.erase("LastButtonOpen");  // Every button's; within a frame it keeps its value.
            // For Helmet1 the videos 1 to 9 each write their own number to the count. The tenth
            // stores 8 under the unlock key and leaves 10 - 8 = 2 as the count.
            const bool unlocks = video == item.videosToUnlock;
            // What this video leaves, unless the unlock took the count back to where it stood.
            const int count = unlocks ? item.videosLeft : video;
            std::vector<std::pair<std::string, Store::Stored>> expected;
            // For Eyes02 the third video raises the count from 2 to 3 and the unlock takes 1 away,
            // so it ends at 2 again and no change is seen. Level1 and the other eyes behave alike,
            // as their figures are the same.
            if (count != video - 1) expected.emplace_back(item.countKey, count);
            if (unlocks) expected.emplace_back(std::string(item.unlockKey), item.threshold);
            // The order of the keys does not matter, but a missing or an additional one fails.
            EXPECT_THAT(written, UnorderedElementsAreArray(expected));
        }
        // One frame for the whole round, so the videos of a round share a moment on the clock.
        frame();
    }

    // Everything above was seen by the game that did the unlocking. From here on the save alone
    // has to be enough.
    restartMenu();
    for (const Item& item : items) {
        // With every level owned, the highest has the last word: the end of the ladder.
        if (!isLevel(item) || item.ownedLook == "MaxLevel") {
            EXPECT_TRUE(isActive(item.ownedLook)) << item.stem;
        }
        // Applies to the levels as well: with all ten owned, none of them is on offer.
        EXPECT_FALSE(isActive(item.buyPanel)) << item.stem;
    }
    // The highest of the ten levels, read from the static member that the restored menu sets.
    EXPECT_EQ(UnlockObject_Level::LevelType, 10);
}

TEST_F(EveryItem, SellsAtEachOfItsPricesWritingOnlyTheWalletAndThePriceAndStaysOwned) {
    // 30 is the longest ladder, the Minigun's.
    for (int step = 1; step <= 30; ++step) {
        bool sold = false;
        for (const Item& item : items) {
            // Leaves out the items whose ladder is shorter than this step. Levels are sold in the
            // next test.
            if (step > item.ladder || isLevel(item)) continue;
            SCOPED_TRACE(fmt::format("{} at step {}", item.stem, step));
            // Provides at least the price. The frame that follows comes before the balance is
            // read, and the sale is measured against that reading, not against an assumed sum.
            give(step * 1000);
            frame();
            const int balance = GobalCash::TotalCash;
            // An item owned since an earlier step is sold again at the next price. For Helmet1 at
            // step 3 the key "Helmet1" goes from 2000 to 3000 and the wallet falls by 3000, so
            // both keys differ at each step and show up as changes.
            const auto written =
                changes([&] { buy(item.shop, fmt::format("{}{}", item.coinUnlockPrefix, step)); });
            EXPECT_THAT(written,
                        UnorderedElementsAreArray(std::vector<std::pair<std::string, Store::Stored>>{
                            {"SavedCash", balance - step * 1000}, {std::string(item.stem), step * 1000}}));
            sold = true;
        }
        // Stops as soon as a step exists on no ladder. With the table as it is the Minigun keeps
        // the loop going to its end, and shorter ladders would save the needless restarts.
        if (!sold) break;
        restartMenu();
        // Looks only at what was sold in this round; items with shorter ladders had their check
        // after their own last step.
        for (const Item& item : items) {
            if (step > item.ladder || isLevel(item)) continue;
            EXPECT_TRUE(isActive(item.ownedLook)) << item.stem << " at step " << step;
            EXPECT_FALSE(isActive(item.buyPanel)) << item.stem << " at step " << step;
        }
    }
}

TEST_F(EveryItem, SellsEachLevelAtEachOfItsPrices) {
    // Relies on the table beginning with the ten levels in ascending order, because both the entry
    // and the expected level number are derived from `place`.
    for (std::size_t place = 0; place < 10; ++place) {
        const Item& level = items[place];
        // Each price gets a save without any level and two restarts. The ladders add up to 3 + 4 +
        // … + 12 = 75 rounds.
        for (int step = 1; step <= level.ladder; ++step) {
            SCOPED_TRACE(fmt::format("{} at step {}", level.stem, step));
            // Clears the price paid for all ten levels, including the one sold in the previous
            // round, so that none counts as owned. This has to happen before the restart, as the
            // menu works out from these keys which level to offer.
            for (std::size_t other = 0; other < 10; ++other) store().writeInt(items[other].stem, 0);
            restartMenu();
            // Exactly the price, since the sale of the round before spent everything. That is why
            // the wallet is expected at 0 afterwards.
            give(step * 1000);
            frame();
            const auto written =
                changes([&] { buy(level.shop, fmt::format("{}{}", level.coinUnlockPrefix, step)); });
            EXPECT_THAT(written, UnorderedElementsAreArray(std::vector<std::pair<std::string, Store::Stored>>{
                                     {"SavedCash", 0}, {std::string(level.stem), step * 1000}}));
            // The second restart shows that the level is restored from its price key alone.
            restartMenu();
            // The level sold at place 2 is Level3, so the expected number is 2 + 1 = 3. The levels
            // below it are not owned at this point, and the number is still that of the level
            // bought.
            EXPECT_EQ(UnlockObject_Level::LevelType, static_cast<int>(place) + 1);
            // After Level3 this is "Buy_Level4", the offer of the next level; after Level10 it is
            // "MaxLevel".
            EXPECT_TRUE(isActive(level.ownedLook));
            EXPECT_FALSE(isActive(level.buyPanel));
        }
    }
}

}  // namespace
}  // namespace holdout
