/*
 * Plays the menu's shops through one fixture: a test puts coins or video counts in place, presses
 * a purchase or watches videos, and then compares the save, the wallet, the sounds played and the
 * panels shown. Coins and videos leave separate records. A coin purchase stores the price paid
 * under the item's own key, while a video unlock stores a fixed amount under a key ending in AD
 * and takes that amount off a running count under SavedCash...AD. The coin tests run a frame
 * between giving coins and buying, and several tests restart the game so that ownership has to be
 * worked out from the save.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>

#include "menu_shops.h"
#include "shell/restorers/level_restorer.h"
#include "shell/restorers/weapon_restorer.h"
#include "shell/status/character_status.h"

namespace holdout {
namespace {

using Shops = MenuShops;
using testing::Pair;
using testing::UnorderedElementsAre;

TEST_F(Shops, TheTenthVideoUnlocksAHelmetAndLeavesTwo) {
    watch("Reward_Helmet1", 9);
    EXPECT_FALSE(isActive("Helmet_Use01"));
    // Nine counted videos are still refused although the unlock will record only 8, so the amount
    // taken is not the count needed.
    EXPECT_EQ(stored("SavedCashHelmet1AD"), 9);
    EXPECT_EQ(played("refusal"), 9);

    watch("Reward_Helmet1");
    EXPECT_TRUE(isActive("Helmet_Use01"));
    EXPECT_FALSE(isActive("Helmet_Buy01"));
    EXPECT_EQ(stored("Helmet1AD"), 8);
    // Ten videos counted less the 8 recorded leaves 2 towards another unlock.
    EXPECT_EQ(stored("SavedCashHelmet1AD"), 2);
    EXPECT_EQ(played("unlock"), 1);
    EXPECT_EQ(text("Helmet1 to go"), "8");
}

TEST_F(Shops, ACoinUnlockNeedsThePriceAndTakesExactlyIt) {
    give(9999);
    frame();
    // The number that ends the button's name is its price in thousands, so 9999 coins fall one
    // short of this 10000.
    buy("Helmet_Unlockables", "Helmet1_Unlock_10");
    EXPECT_EQ(played("refusal"), 1);
    EXPECT_EQ(stored("Helmet1"), 0);
    EXPECT_EQ(GobalCash::TotalCash, 9999);

    // The same helmet is offered at several prices, and the record keeps the one paid: 9999 - 9000
    // leaves 999.
    buy("Helmet_Unlockables", "Helmet1_Unlock_9");
    EXPECT_EQ(stored("Helmet1"), 9000);
    EXPECT_EQ(stored("SavedCash"), 999);
    EXPECT_TRUE(isActive("Helmet_Use01"));
    EXPECT_EQ(played("unlock"), 1);
}

TEST_F(Shops, APurchaseWritesOnlyTheWalletAndThePrice) {
    give(20000);
    frame();
    const auto before = store().contents();
    buy("Armor_Unlockables", "Glove_Unlock_15");
    auto after = store().contents();
    // Drops the entries whose value is the same as before, which leaves only keys that are new or
    // changed. A stray write to any other item would stay in the map and fail the match below.
    std::erase_if(after, [&](const auto& entry) {
        return before.contains(entry.first) && before.at(entry.first) == entry.second;
    });
    EXPECT_THAT(after, UnorderedElementsAre(Pair("SavedCash", Store::Stored(5000)),
                                            Pair("Glove", Store::Stored(15000))));
}

TEST_F(Shops, TwoShopsInOneFrameCannotSpendMoreThanTheWalletHolds) {
    give(10000);
    frame();
    buy("Helmet_Unlockables", "Helmet1_Unlock_10");
    // No frame is run here between the two purchases. The helmet shop has just taken all 10000, so
    // the hair shop must find 0 coins and not the balance from before.
    buy("Hair_Unlockables", "Hair2_Unlock_8");
    EXPECT_EQ(GobalCash::TotalCash, 0);
    EXPECT_EQ(stored("Hair02"), 0);
    EXPECT_FALSE(isActive("Hair_Use02"));

    // Within one shop the copy already holds what the first purchase left.
    give(10000);
    frame();
    buy("Clothes_Unlockables", "Clothes3_Unlock_6");
    // After 6000 of the 10000 are spent, 4000 remain, so the 5000 price is refused and the record
    // keeps the first price.
    buy("Clothes_Unlockables", "Clothes3_Unlock_5");
    EXPECT_EQ(GobalCash::TotalCash, 4000);
    EXPECT_EQ(stored("Clothes3"), 6000);
}

TEST_F(Shops, AnOwnedItemIsChargedAgainWhenItsPriceIsPaidAgain) {
    give(5000);
    frame();
    buy("Eyes_Unlockables", "Eyes2_Unlock_3");
    // Owning the item does not block a second payment: 5000 - 3000 - 1000 leaves 1000, and the
    // record drops from 3000 to the price paid last.
    buy("Eyes_Unlockables", "Eyes2_Unlock_1");
    EXPECT_EQ(GobalCash::TotalCash, 1000);
    EXPECT_EQ(stored("Eyes02"), 1000);
}

// One saved video count, and whether the button on that item's buy panel should then respond.
struct Readiness {
    std::string_view countKey;
    int count;
    std::string_view buyPanel;
    bool isInteractable;
};

TEST_F(Shops, TheCountAloneWakesABuyPanelsButton) {
    const auto cases = std::to_array<Readiness>({
        {"SavedCashHelmet1AD", 8, "Helmet_Buy01", false},
        {"SavedCashHelmet2AD", 14, "Helmet_Buy02", true},
        {"SavedCashUmpAD", 18, "Ump_Buy", true},
        {"SavedCashSniperAD", 17, "Sniper_Buy", false},
        {"SavedCashLevel3AD", 3, "Buy_Level3", true},
        {"SavedCashLevel2AD", 1, "Buy_Level2", false},
        {"SavedCashEyes04AD", 2, "Buy_Eyes04", true},
        {"SavedCashClothes13AD", 13, "Clothes_Buy013", false},
        {"SavedCashClothes12AD", 9, "Clothes_Buy012", true},
        {"SavedCashArmorBodyAD", 18, "Armorbody_Buy", false},
        {"SavedCashAccessories5_1AD", 14, "Accessories5_1_Buy", true},
    });
    // The keys all differ, so the rows can be saved together and checked in one opening of the
    // menu. They are written first, so that the menu comes up with the counts already in place.
    for (const Readiness& each : cases) store().writeInt(each.countKey, each.count);
    store().writeInt("SavedCash", 100000);
    openMenu();
    for (const Readiness& each : cases) {
        EXPECT_EQ(isInteractable(each.buyPanel), each.isInteractable) << each.buyPanel;
    }
    // The control case: this item has plenty of coins behind it but no count, so a button that
    // woke for coins would show up here.
    EXPECT_FALSE(isInteractable("Helmet_Buy03")) << "with 100000 coins and no videos";
}

TEST_F(Shops, AVideoCountsEvenWhenItsUnlockIsRefused) {
    watch("Reward_M4", 3);
    // A refusal does not give the video back: three videos give three refusals and a count of 3,
    // while the unlock record stays 0.
    EXPECT_EQ(stored("SavedCashM4AD"), 3);
    EXPECT_EQ(stored("M4AD"), 0);
    EXPECT_TRUE(isActive("M4_Buy"));
    EXPECT_EQ(played("refusal"), 3);
}

TEST_F(Shops, AVideoNotWatchedToItsEndChangesNothing) {
    call("Reward_Helmet1", "Reward_Helmet1", "Show_UI_AD");
    call("Reward_Helmet1", "Reward_Helmet1", "ShowRewardVideo");
    // Passing false ends the advert before its end. The frame after it gives the menu a chance to
    // react, so the checks below would catch a late change.
    service<HouseAdverts>().finish(false);
    frame();
    EXPECT_EQ(stored("SavedCashHelmet1AD"), 0);
    // The confirmation stays open with its button live, so the player can try again.
    EXPECT_TRUE(isActive("Helmet1 confirmation"));
    EXPECT_TRUE(isInteractable("Reward_Helmet1"));
    EXPECT_EQ(store().readText("LastButtonOpen"), "");
}

TEST_F(Shops, AGunBoughtArmsTheLevelsAtOnceAndAMeleeWeaponShowsItsUsePanel) {
    give(15000);
    frame();
    buy("Unlockables_Gun", "Unlock_M415");
    EXPECT_EQ(stored("M4"), 15000);
    // This is a static, so it does not depend on the menu's scene staying loaded.
    EXPECT_EQ(UnlockObject_Gun::M4Type, 1);
    EXPECT_TRUE(isActive("M4_Model"));
    EXPECT_FALSE(isActive("M4_Lock_UI"));
    EXPECT_FALSE(isActive("M4_Model_Lock"));
    EXPECT_FALSE(isActive("M4_Buy"));
    // A gun bought with coins plays the select sound, where a helmet plays unlock.
    EXPECT_EQ(played("select"), 1);

    // The gun took all 15000, so these 3000 are the whole wallet and just cover the price.
    give(3000);
    frame();
    buy("Unlockables_Gun", "Unlock_Katana1_3");
    EXPECT_EQ(stored("Katana1"), 3000);
    EXPECT_TRUE(isActive("Katana1_Use"));
    EXPECT_TRUE(isActive("Katana1_Model"));
}

TEST_F(Shops, TheMinigunUnlocksOnItsTwentyNinthVideoAndLeavesOne) {
    watch("Reward_Minigun", 28);
    // Twenty-eight videos equal the amount that an unlock records, yet the gun is still locked;
    // one more is needed, and 29 - 28 leaves 1.
    EXPECT_EQ(UnlockObject_Gun::MinigunType, 0);
    watch("Reward_Minigun");
    EXPECT_EQ(stored("MinigunAD"), 28);
    EXPECT_EQ(stored("SavedCashMinigunAD"), 1);
    EXPECT_EQ(UnlockObject_Gun::MinigunType, 1);
    EXPECT_TRUE(isActive("Minigun_Model"));
}

TEST_F(Shops, ALevelBoughtOffersTheNextAndRaisesTheHitPoints) {
    give(3000);
    frame();
    buy("Unlockables_Level", "Level1_3");
    EXPECT_EQ(stored("Level1"), 3000);
    EXPECT_FALSE(isActive("Buy_Level1"));
    EXPECT_TRUE(isActive("Buy_Level2"));
    EXPECT_EQ(UnlockObject_Level::LevelType, 1);
    EXPECT_EQ(text("Hit points"), "500");  // With the free outfit's 50.

    watch("Reward_Level2", 3);
    EXPECT_EQ(UnlockObject_Level::LevelType, 1);
    // Three videos were not enough; the fourth unlocks the level and records 2.
    watch("Reward_Level2");
    EXPECT_EQ(stored("Level2AD"), 2);
    EXPECT_EQ(UnlockObject_Level::LevelType, 2);
    EXPECT_TRUE(isActive("Buy_Level3"));

    give(12000);
    frame();
    // Levels 3 to 9 are never owned here. The highest level alone counts, so the hit points go
    // straight to 450 + 1500 = 1950 and no further offer is left.
    buy("Unlockables_Level", "Level10_12");
    EXPECT_TRUE(isActive("MaxLevel"));
    EXPECT_FALSE(isActive("Buy_Level3"));
    EXPECT_EQ(text("Hit points"), "1950");
}

TEST_F(Shops, TheHighestLevelOwnedDecidesTheOfferAndTheHitPointsWhateverTheLowerRecordsSay) {
    // The hit points of levels 1 to 10, as the player is told them.
    constexpr auto hitPoints = std::to_array({50, 100, 200, 300, 500, 600, 800, 1000, 1200, 1500});
    store().writeInt("Level1", 3000);
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        // The records pile up from pass to pass, so at level 5 those of levels 1 to 4 are still
        // saved. The value written is the level's own number, as the 2 for level 2 in the test
        // above.
        store().writeInt(fmt::format("Level{}AD", level), level);
        restart();
        openMenu();
        EXPECT_EQ(UnlockObject_Level::LevelType, level);
        EXPECT_EQ(Status_plus::instance->Level_Hp, hitPoints.at(level - 1));
        EXPECT_EQ(text("Hit points"),
                  std::to_string(450 + hitPoints.at(level - 1)));  // With the free outfit's 50.
        // Only the level after the highest owned is on offer. At level 10 that would be 11, so all
        // ten panels must be hidden and MaxLevel shows instead.
        for (int offer = 1; offer <= 10; ++offer)
            EXPECT_EQ(isActive(fmt::format("Buy_Level{}", offer)), offer == level + 1)
                << "Buy_Level" << offer;
        EXPECT_EQ(isActive("MaxLevel"), level == 10);
    }
}

TEST_F(Shops, ARefusalOfAnOwnedArmorPieceBringsBackItsLockedLook) {
    give(15000);
    frame();
    buy("Armor_Unlockables", "Kneepads_Unlock_15");
    EXPECT_TRUE(isActive("Kneepads_Model"));
    EXPECT_FALSE(isActive("Kneepads_Model_Lock"));

    // The first purchase emptied the wallet, so even the 1000 price is refused. The use panel
    // stays, since the piece is still owned, but the buy panel and the locked model return beside
    // it.
    buy("Armor_Unlockables", "Kneepads_Unlock_1");
    EXPECT_TRUE(isActive("Kneepads_Buy"));
    EXPECT_TRUE(isActive("Kneepads_Model_Lock"));
    EXPECT_TRUE(isActive("Kneepads_Use"));
    EXPECT_EQ(played("refusal"), 1);
}

TEST_F(Shops, AnEyeStyleUnlockedByVideosStaysAtTwo) {
    watch("RewardEyes3", 3);
    EXPECT_EQ(stored("Eyes03AD"), 1);
    EXPECT_EQ(stored("SavedCashEyes03AD"), 2);
    // The third video unlocked the style and left 3 - 1 = 2. This one brings the count to 3 again,
    // which unlocks once more and leaves 2, hence two unlock sounds.
    watch("RewardEyes3");
    EXPECT_EQ(stored("SavedCashEyes03AD"), 2);
    EXPECT_EQ(played("unlock"), 2);
}

TEST_F(Shops, ARecordThatMatchesNoPriceOrThresholdOfItsItemLeavesItForSale) {
    struct Case {
        std::string_view key;
        int value;
        std::string_view buyPanel;
        // Something that shows only if the record is accepted. For the level rows it is the next
        // offer, as owning level 3 would bring up Buy_Level4.
        std::string_view ownedLook;
    };
    // Between two prices, above the ladder, below it, and a threshold one off.
    const auto cases = std::to_array<Case>({
        {"Helmet2", 7500, "Helmet_Buy02", "Helmet_Use02"},
        {"Helmet2", 16000, "Helmet_Buy02", "Helmet_Use02"},
        {"Helmet1AD", 13, "Helmet_Buy01", "Helmet_Use01"},
        {"Clothes12", 12000, "Clothes_Buy012", "Clothes_Use012"},
        {"Eyes03", -1000, "Buy_Eyes03", "Use_Eyes03"},
        {"Glove", 2147483000, "Glove_Buy", "Glove_Model"},
        {"MinigunAD", 27, "Minigun_Buy", "Minigun_Model"},
        {"MinigunAD", 29, "Minigun_Buy", "Minigun_Model"},
        {"Level3", 5500, "Buy_Level1", "Buy_Level4"},
        {"Level3", 6000, "Buy_Level1", "Buy_Level4"},
        {"Level3AD", 4, "Buy_Level1", "Buy_Level4"},
    });
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", each.key, each.value));
        store().writeInt(each.key, each.value);
        restart();
        openMenu();
        EXPECT_TRUE(isActive(each.buyPanel));
        EXPECT_FALSE(isActive(each.ownedLook));
        EXPECT_EQ(stored(each.key), each.value);  // Ignored, and left as it was.
        // Cleared so that the next row is judged on its own record alone.
        store().writeInt(each.key, 0);
    }
    EXPECT_EQ(UnlockObject_Gun::MinigunType, 0);
    EXPECT_EQ(UnlockObject_Level::LevelType, 0);
}

TEST_F(Shops, ACountOnlyItemCountsPastItsLadderAndTouchesNoShop) {
    watch("Reward_Dual", 12);
    EXPECT_EQ(stored("SavedCashDualAD"), 12);
    EXPECT_EQ(text("Dual watched"), "12");
    // Counts of sounds cannot be negative, so a sum of 0 means that none of the three was played.
    EXPECT_EQ(played("refusal") + played("unlock") + played("select"), 0);
}

}  // namespace
}  // namespace holdout
