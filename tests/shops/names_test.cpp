/*
 * Checks by exact spelling that the counter, video button and shop classes are known to the game's
 * registry with the fields and handlers listed here. Four constant tables hold the expected names.
 * Each test walks one or two of them, expands the numbered names with `ladder`, glues lists
 * together with `joined`, and compares the result with what the `Names` fixture reads from the
 * registry. The comparison is a superset check, so a class may have more members than are listed,
 * but a listed one that is absent or spelled differently fails. The tests only look names up: they
 * call no handler and read no field's value.
 */
#include <gmock/gmock.h>

#include "support/game_test.h"

namespace holdout {
namespace {

// Every class that the counters, the shops and their buttons are known by, with its public fields and
// handlers, written out here so that a spelling that slips cannot hide. Numbered names are a prefix and a
// ladder: "Buy_Helmet1_" and 10 stand for `Buy_Helmet1_10` down to `Buy_Helmet1_1`.
struct CounterNames {
    // The class name as registered. It is the lookup key for `fieldsOf` and is also printed when
    // the row fails, so the report says which class is wrong.
    std::string_view counter;
    // The name of one field, written out because it can't be derived from the class name:
    // `Count_Hair2` has `cashValueHair2`, while `Count_Armor_body` has `cashValue_ArmorBody`. The
    // shop's field for the same item may be spelled differently again, as `cashValueHair02` is, so
    // don't copy names between the tables.
    std::string_view copy;
    // Must include its own trailing underscore, since `ladder` puts nothing between prefix and
    // number. "Buy_Ump_" gives `Buy_Ump_20`.
    std::string_view optionPrefix;
    // The highest number in the run, which goes down to 1 without gaps. Here the numbered names
    // are fields; in the shop table they are handlers.
    int ladder;
};

// One video button's class. Unlike the counters and shops it has no numbered names, because the
// members expected of it are the same for each row apart from what `confirms` adds.
struct ButtonNames {
    // The registered class name, used to look up both fields and handlers. The underscore after
    // "Reward" isn't uniform: `Reward_Level1` has one, `RewardHair2`, `RewardClothes2` and
    // `RewardEyes2` have none.
    std::string_view button;
    // When true, the class must also have the field `UI_WatchAD` and the handlers `Show_UI_AD` and
    // `Cancel_UI_AD`. It is false for `Reward_Dual` alone, whose lack of the field is asserted
    // separately.
    bool confirms;
};

// One item for sale within a shop class. Several rows can share a shop: the ten level rows all
// look up `Unlockables_Level`, each asking for its own part of that class's members.
struct ShopItemNames {
    // The class that sells the item, not a name of the item itself. Failure messages therefore
    // print `copy` or `videoUnlock` instead, which tell apart rows of the same shop.
    std::string_view shop;
    // A field of the shop class, checked together with `objects`.
    std::string_view copy;
    // Prefix of the handlers, one for each coin price. Whether it ends in an underscore differs by
    // item: "Unlock_Ump" gives `Unlock_Ump20`, but "Unlock_Granade_" gives `Unlock_Granade_15`.
    std::string_view coinUnlockPrefix;
    // The number of coin handlers, and this row's share of the total asserted at the end of the
    // shop test. It equals the ladder in the item's counter row, but no test compares the two
    // tables, so a change to one has to be carried to the other by hand.
    int ladder;
    // A single handler, given as a full name because its ending follows no one pattern:
    // `Level1AD`, `Hair2_Unlock_AD`, `Clothes2_UnlockAD`.
    std::string_view videoUnlock;
    // Further fields of the shop class that belong to this item. The list varies in length, from
    // one name for a level to five for `Katana1`, so it is a vector and the test takes whatever is
    // there.
    std::vector<std::string_view> objects;
};

// clang-format off
const auto counters = std::to_array<CounterNames>({
    {"Count_Level1", "cashValue_Level1", "Level1_", 3},
    {"Count_Level2", "cashValue_Level2", "Level2_", 4},
    {"Count_Level3", "cashValue_Level3", "Level3_", 5},
    {"Count_Level4", "cashValue_Level4", "Level4_", 6},
    {"Count_Level5", "cashValue_Level5", "Level5_", 7},
    {"Count_Level6", "cashValue_Level6", "Level6_", 8},
    {"Count_Level7", "cashValue_Level7", "Level7_", 9},
    {"Count_Level8", "cashValue_Level8", "Level8_", 10},
    {"Count_Level9", "cashValue_Level9", "Level9_", 11},
    {"Count_Level10", "cashValue_Level10", "Level10_", 12},
    {"Count_Ump", "cashValue_Ump", "Buy_Ump_", 20},
    {"Count_Sniper", "cashValue_Sniper", "Buy_Sniper_", 20},
    {"Count_M4", "cashValue_M4", "Buy_M4_", 15},
    {"Count_Granade", "cashValue_Granade", "Buy_Granade_", 15},
    {"Count_Katana1", "cashValue_Katana1", "Buy_Katana1_", 10},
    {"Count_Katana2", "cashValue_Katana2", "Buy_Katana2_", 15},
    {"Count_Basball", "cashValue_Basball", "Buy_Basball_", 10},
    {"Count_Minigun", "cashValue_Minigun", "Buy_Minigun_", 30},
    {"Count_Hair2", "cashValueHair2", "Hair_Buy_2_", 8},
    {"Count_Hair3", "cashValueHair3", "Hair_Buy_3_", 8},
    {"Count_Hair4", "cashValueHair4", "Hair_Buy_4_", 8},
    {"Count_Hair5", "cashValueHair5", "Hair_Buy_5_", 8},
    {"Count_Hair6", "cashValueHair6", "Hair_Buy_6_", 8},
    {"Count_Hair7", "cashValueHair7", "Hair_Buy_7_", 8},
    {"Count_Hair8", "cashValueHair8", "Hair_Buy_8_", 8},
    {"Count_Hair9", "cashValueHair9", "Hair_Buy_9_", 8},
    {"Count_Hair10", "cashValueHair10", "Hair_Buy_10_", 8},
    {"Count_Hair11", "cashValueHair11", "Hair_Buy_11_", 8},
    {"Count_Hair12", "cashValueHair12", "Hair_Buy_12_", 8},
    {"Count_Hair13", "cashValueHair13", "Hair_Buy_13_", 8},
    {"Count_Hair14", "cashValueHair14", "Hair_Buy_14_", 8},
    {"Count_Hair15", "cashValueHair15", "Hair_Buy_15_", 8},
    {"Count_Hair16", "cashValueHair16", "Hair_Buy_16_", 8},
    {"Count_Clothes2", "cashValueClothes02", "Clothes_Buy_2_", 10},
    {"Count_Clothes3", "cashValueClothes03", "Clothes_Buy_3_", 10},
    {"Count_Clothes4", "cashValueClothes04", "Clothes_Buy_4_", 10},
    {"Count_Clothes5", "cashValueClothes05", "Clothes_Buy_5_", 10},
    {"Count_Clothes6", "cashValueClothes06", "Clothes_Buy_6_", 10},
    {"Count_Clothes7", "cashValueClothes07", "Clothes_Buy_7_", 10},
    {"Count_Clothes8", "cashValueClothes08", "Clothes_Buy_8_", 10},
    {"Count_Clothes9", "cashValueClothes09", "Clothes_Buy_9_", 10},
    {"Count_Clothes10", "cashValueClothes10", "Clothes_Buy_10_", 10},
    {"Count_Clothes11", "cashValueClothes11", "Clothes_Buy_11_", 10},
    {"Count_Clothes12", "cashValueClothes12", "Clothes_Buy_12_", 10},
    {"Count_Clothes13", "cashValueClothes13", "Clothes_Buy_13_", 15},
    {"Count_Eyes2", "cashValueEyes2", "Eyes_Buy_2_", 3},
    {"Count_Eyes3", "cashValueEyes3", "Eyes_Buy_3_", 3},
    {"Count_Eyes4", "cashValueEyes4", "Eyes_Buy_4_", 3},
    {"Count_Eyes5", "cashValueEyes5", "Eyes_Buy_5_", 3},
    {"Count_Eyes6", "cashValueEyes6", "Eyes_Buy_6_", 3},
    {"Count_Eyes7", "cashValueEyes7", "Eyes_Buy_7_", 3},
    {"Count_Helmet1", "cashValue_Helmet1", "Buy_Helmet1_", 10},
    {"Count_Helmet2", "cashValue_Helmet2", "Buy_Helmet2_", 15},
    {"Count_Helmet3", "cashValue_Helmet3", "Buy_Helmet3_", 15},
    {"Count_Helmet4", "cashValue_Helmet4", "Buy_Helmet4_", 20},
    {"Count_Armor_body", "cashValue_ArmorBody", "Buy_ArmorBody_", 20},
    {"Count_Glove", "cashValue_Glove", "Buy_Glove_", 15},
    {"Count_Knee_pads", "cashValue_Kneepads", "Buy_Kneepads_", 15},
    {"Count_Accessories1_1", "cashValue_Accessories1_1", "Buy_Accessories1_1_", 15},
    {"Count_Accessories1_2", "cashValue_Accessories1_2", "Buy_Accessories1_2_", 10},
    {"Count_Accessories2_1", "cashValue_Accessories2_1", "Buy_Accessories2_1_", 10},
    {"Count_Accessories2_2", "cashValue_Accessories2_2", "Buy_Accessories2_2_", 10},
    {"Count_Accessories2_3", "cashValue_Accessories2_3", "Buy_Accessories2_3_", 10},
    {"Count_Accessories2_4", "cashValue_Accessories2_4", "Buy_Accessories2_4_", 15},
    {"Count_Accessories3_1", "cashValue_Accessories3_1", "Buy_Accessories3_1_", 10},
    {"Count_Accessories4_1", "cashValue_Accessories4_1", "Buy_Accessories4_1_", 15},
    {"Count_Accessories4_2", "cashValue_Accessories4_2", "Buy_Accessories4_2_", 15},
    {"Count_Accessories5_1", "cashValue_Accessories5_1", "Buy_Accessories5_1_", 15},
    {"Count_Accessories5_2", "cashValue_Accessories5_2", "Buy_Accessories5_2_", 15},
    {"Count_Accessories6_1", "cashValue_Accessories6_1", "Buy_Accessories6_1_", 15},
    {"Count_Pistola", "cashValue_Pistola", "Buy_Pistola_", 5},
    {"Count_Dual", "cashValue_Dual", "Buy_Dual_", 10},
    {"Count_Head", "cashValue_Head", "Buy_Head_", 10},
    {"Count_Feet", "cashValue_Feet", "Buy_Feet_", 10},
    {"Count_Upper", "cashValue_Upper", "Buy_Upper_", 30},
    {"Count_Lower", "cashValue_Lower", "Buy_Lower_", 30},
});

// The rows run in the same order as those of `counters`, 76 in each, which helps when reading them
// side by side. Nothing pairs them by position, though, so a new item needs a row in both tables
// to be covered in both.
const auto videoButtons = std::to_array<ButtonNames>({
    {"Reward_Level1", true},
    {"Reward_Level2", true},
    {"Reward_Level3", true},
    {"Reward_Level4", true},
    {"Reward_Level5", true},
    {"Reward_Level6", true},
    {"Reward_Level7", true},
    {"Reward_Level8", true},
    {"Reward_Level9", true},
    {"Reward_Level10", true},
    {"Reward_Ump", true},
    {"Reward_Sniper", true},
    {"Reward_M4", true},
    {"Reward_Granade", true},
    {"Reward_Katana1", true},
    {"Reward_Katana2", true},
    {"Reward_Basball", true},
    {"Reward_Minigun", true},
    {"RewardHair2", true},
    {"RewardHair3", true},
    {"RewardHair4", true},
    {"RewardHair5", true},
    {"RewardHair6", true},
    {"RewardHair7", true},
    {"RewardHair8", true},
    {"RewardHair9", true},
    {"RewardHair10", true},
    {"RewardHair11", true},
    {"RewardHair12", true},
    {"RewardHair13", true},
    {"RewardHair14", true},
    {"RewardHair15", true},
    {"RewardHair16", true},
    {"RewardClothes2", true},
    {"RewardClothes3", true},
    {"RewardClothes4", true},
    {"RewardClothes5", true},
    {"RewardClothes6", true},
    {"RewardClothes7", true},
    {"RewardClothes8", true},
    {"RewardClothes9", true},
    {"RewardClothes10", true},
    {"RewardClothes11", true},
    {"RewardClothes12", true},
    {"RewardClothes13", true},
    {"RewardEyes2", true},
    {"RewardEyes3", true},
    {"RewardEyes4", true},
    {"RewardEyes5", true},
    {"RewardEyes6", true},
    {"RewardEyes7", true},
    {"Reward_Helmet1", true},
    {"Reward_Helmet2", true},
    {"Reward_Helmet3", true},
    {"Reward_Helmet4", true},
    {"Reward_ArmorBody", true},
    {"Reward_Glove", true},
    {"Reward_Kneepads", true},
    {"Reward_Accessories1_1", true},
    {"Reward_Accessories1_2", true},
    {"Reward_Accessories2_1", true},
    {"Reward_Accessories2_2", true},
    {"Reward_Accessories2_3", true},
    {"Reward_Accessories2_4", true},
    {"Reward_Accessories3_1", true},
    {"Reward_Accessories4_1", true},
    {"Reward_Accessories4_2", true},
    {"Reward_Accessories5_1", true},
    {"Reward_Accessories5_2", true},
    {"Reward_Accessories6_1", true},
    {"Reward_Pistola", true},
    {"Reward_Dual", false},
    {"Reward_Head", true},
    {"Reward_Feet", true},
    {"Reward_Upper", true},
    {"Reward_Lower", true},
});

// There are 70 rows, six fewer than in `counters`: `Pistola`, `Dual`, `Head`, `Feet`, `Upper` and
// `Lower` have a counter and a video button but no row here. Watch the zero padding, which changes
// within a single row: item 10 of the hair has `cashValueHair10` but `Hair_Buy010`, and item 2 has
// `cashValueHair02` but `Hair2_Unlock_`.
const auto shopItems = std::to_array<ShopItemNames>({
    {"Unlockables_Level", "cashValueLevel1", "Level1_", 3, "Level1AD", {"Buy_Level1"}},
    {"Unlockables_Level", "cashValueLevel2", "Level2_", 4, "Level2AD", {"Buy_Level2"}},
    {"Unlockables_Level", "cashValueLevel3", "Level3_", 5, "Level3AD", {"Buy_Level3"}},
    {"Unlockables_Level", "cashValueLevel4", "Level4_", 6, "Level4AD", {"Buy_Level4"}},
    {"Unlockables_Level", "cashValueLevel5", "Level5_", 7, "Level5AD", {"Buy_Level5"}},
    {"Unlockables_Level", "cashValueLevel6", "Level6_", 8, "Level6AD", {"Buy_Level6"}},
    {"Unlockables_Level", "cashValueLevel7", "Level7_", 9, "Level7AD", {"Buy_Level7"}},
    {"Unlockables_Level", "cashValueLevel8", "Level8_", 10, "Level8AD", {"Buy_Level8"}},
    {"Unlockables_Level", "cashValueLevel9", "Level9_", 11, "Level9AD", {"Buy_Level9"}},
    {"Unlockables_Level", "cashValueLevel10", "Level10_", 12, "Level10AD", {"Buy_Level10"}},
    {"Unlockables_Gun", "cashValue_Ump", "Unlock_Ump", 20, "Unlock_UmpAD", {"Ump_Model", "Ump_Model_Lock", "Ump_Lock_UI", "Ump_Buy"}},
    {"Unlockables_Gun", "cashValue_Sniper", "Unlock_Sniper", 20, "Unlock_SniperAD", {"Sniper_Model", "Sniper_Model_Lock", "Sniper_Lock_UI", "Sniper_Buy"}},
    {"Unlockables_Gun", "cashValue_M4", "Unlock_M4", 15, "Unlock_M4AD", {"M4_Model", "M4_Model_Lock", "M4_Lock_UI", "M4_Buy"}},
    {"Unlockables_Gun", "cashValue_Granade", "Unlock_Granade_", 15, "Unlock_GranadeAD", {"Granade_Model", "Granade_Model_Lock", "Granade_Lock_UI", "Granade_Buy"}},
    {"Unlockables_Gun", "cashValue_Katana1", "Unlock_Katana1_", 10, "Unlock_Katana1AD", {"Katana1_Model", "Katana1_Model_Lock", "Katana1_Lock_UI", "Katana1_Buy", "Katana1_Use"}},
    {"Unlockables_Gun", "cashValue_Katana2", "Unlock_Katana2_", 15, "Unlock_Katana2AD", {"Katana2_Model", "Katana2_Model_Lock", "Katana2_Lock_UI", "Katana2_Buy", "Katana2_Use"}},
    {"Unlockables_Gun", "cashValue_Basball", "Unlock_Basball_", 10, "Unlock_BasballAD", {"Basball_Model", "Basball_Model_Lock", "Basball_Lock_UI", "Basball_Buy", "Basball_Use"}},
    {"Unlockables_Gun", "cashValue_Minigun", "Unlock_Minigun_", 30, "Unlock_MinigunAD", {"Minigun_Model", "Minigun_Model_Lock", "Minigun_Lock_UI", "Minigun_Buy"}},
    {"Hair_Unlockables", "cashValueHair02", "Hair2_Unlock_", 8, "Hair2_Unlock_AD", {"Hair_Buy02", "Hair_Use02"}},
    {"Hair_Unlockables", "cashValueHair03", "Hair3_Unlock_", 8, "Hair3_Unlock_AD", {"Hair_Buy03", "Hair_Use03"}},
    {"Hair_Unlockables", "cashValueHair04", "Hair4_Unlock_", 8, "Hair4_Unlock_AD", {"Hair_Buy04", "Hair_Use04"}},
    {"Hair_Unlockables", "cashValueHair05", "Hair5_Unlock_", 8, "Hair5_Unlock_AD", {"Hair_Buy05", "Hair_Use05"}},
    {"Hair_Unlockables", "cashValueHair06", "Hair6_Unlock_", 8, "Hair6_Unlock_AD", {"Hair_Buy06", "Hair_Use06"}},
    {"Hair_Unlockables", "cashValueHair07", "Hair7_Unlock_", 8, "Hair7_Unlock_AD", {"Hair_Buy07", "Hair_Use07"}},
    {"Hair_Unlockables", "cashValueHair08", "Hair8_Unlock_", 8, "Hair8_Unlock_AD", {"Hair_Buy08", "Hair_Use08"}},
    {"Hair_Unlockables", "cashValueHair09", "Hair9_Unlock_", 8, "Hair9_Unlock_AD", {"Hair_Buy09", "Hair_Use09"}},
    {"Hair_Unlockables", "cashValueHair10", "Hair10_Unlock_", 8, "Hair10_Unlock_AD", {"Hair_Buy010", "Hair_Use010"}},
    {"Hair_Unlockables", "cashValueHair11", "Hair11_Unlock_", 8, "Hair11_Unlock_AD", {"Hair_Buy011", "Hair_Use011"}},
    {"Hair_Unlockables", "cashValueHair12", "Hair12_Unlock_", 8, "Hair12_Unlock_AD", {"Hair_Buy012", "Hair_Use012"}},
    {"Hair_Unlockables", "cashValueHair13", "Hair13_Unlock_", 8, "Hair13_Unlock_AD", {"Hair_Buy013", "Hair_Use013"}},
    {"Hair_Unlockables", "cashValueHair14", "Hair14_Unlock_", 8, "Hair14_Unlock_AD", {"Hair_Buy014", "Hair_Use014"}},
    {"Hair_Unlockables", "cashValueHair15", "Hair15_Unlock_", 8, "Hair15_Unlock_AD", {"Hair_Buy015", "Hair_Use015"}},
    {"Hair_Unlockables", "cashValueHair16", "Hair16_Unlock_", 8, "Hair16_Unlock_AD", {"Hair_Buy016", "Hair_Use016"}},
    {"Clothes_Unlockables", "cashValueClothes02", "Clothes2_Unlock_", 10, "Clothes2_UnlockAD", {"Clothes_Buy02", "Clothes_Use02"}},
    {"Clothes_Unlockables", "cashValueClothes03", "Clothes3_Unlock_", 10, "Clothes3_UnlockAD", {"Clothes_Buy03", "Clothes_Use03"}},
    {"Clothes_Unlockables", "cashValueClothes04", "Clothes4_Unlock_", 10, "Clothes4_UnlockAD", {"Clothes_Buy04", "Clothes_Use04"}},
    {"Clothes_Unlockables", "cashValueClothes05", "Clothes5_Unlock_", 10, "Clothes5_UnlockAD", {"Clothes_Buy05", "Clothes_Use05"}},
    {"Clothes_Unlockables", "cashValueClothes06", "Clothes6_Unlock_", 10, "Clothes6_UnlockAD", {"Clothes_Buy06", "Clothes_Use06"}},
    {"Clothes_Unlockables", "cashValueClothes07", "Clothes7_Unlock_", 10, "Clothes7_UnlockAD", {"Clothes_Buy07", "Clothes_Use07"}},
    {"Clothes_Unlockables", "cashValueClothes08", "Clothes8_Unlock_", 10, "Clothes8_UnlockAD", {"Clothes_Buy08", "Clothes_Use08"}},
    {"Clothes_Unlockables", "cashValueClothes09", "Clothes9_Unlock_", 10, "Clothes9_UnlockAD", {"Clothes_Buy09", "Clothes_Use09"}},
    {"Clothes_Unlockables", "cashValueClothes10", "Clothes10_Unlock_", 10, "Clothes10_UnlockAD", {"Clothes_Buy010", "Clothes_Use010"}},
    {"Clothes_Unlockables", "cashValueClothes11", "Clothes11_Unlock_", 10, "Clothes11_UnlockAD", {"Clothes_Buy011", "Clothes_Use011"}},
    {"Clothes_Unlockables", "cashValueClothes12", "Clothes12_Unlock_", 10, "Clothes12_UnlockAD", {"Clothes_Buy012", "Clothes_Use012"}},
    {"Clothes_Unlockables", "cashValueClothes13", "Clothes13_Unlock_", 15, "Clothes13_UnlockAD", {"Clothes_Buy013", "Clothes_Use013"}},
    {"Eyes_Unlockables", "cashValueEyes02", "Eyes2_Unlock_", 3, "Eyes2_Unlock_AD", {"Buy_Eyes02", "Use_Eyes02"}},
    {"Eyes_Unlockables", "cashValueEyes03", "Eyes3_Unlock_", 3, "Eyes3_Unlock_AD", {"Buy_Eyes03", "Use_Eyes03"}},
    {"Eyes_Unlockables", "cashValueEyes04", "Eyes4_Unlock_", 3, "Eyes4_Unlock_AD", {"Buy_Eyes04", "Use_Eyes04"}},
    {"Eyes_Unlockables", "cashValueEyes05", "Eyes5_Unlock_", 3, "Eyes5_Unlock_AD", {"Buy_Eyes05", "Use_Eyes05"}},
    {"Eyes_Unlockables", "cashValueEyes06", "Eyes6_Unlock_", 3, "Eyes6_Unlock_AD", {"Buy_Eyes06", "Use_Eyes06"}},
    {"Eyes_Unlockables", "cashValueEyes07", "Eyes7_Unlock_", 3, "Eyes7_Unlock_AD", {"Buy_Eyes07", "Use_Eyes07"}},
    {"Helmet_Unlockables", "cashValue_Helmet1", "Helmet1_Unlock_", 10, "Helmet1_UnlockAD", {"Helmet_Buy01", "Helmet_Use01"}},
    {"Helmet_Unlockables", "cashValue_Helmet2", "Helmet2_Unlock_", 15, "Helmet2_UnlockAD", {"Helmet_Buy02", "Helmet_Use02"}},
    {"Helmet_Unlockables", "cashValue_Helmet3", "Helmet3_Unlock_", 15, "Helmet3_UnlockAD", {"Helmet_Buy03", "Helmet_Use03"}},
    {"Helmet_Unlockables", "cashValue_Helmet4", "Helmet4_Unlock_", 20, "Helmet4_UnlockAD", {"Helmet_Buy04", "Helmet_Use04"}},
    {"Armor_Unlockables", "cashValue_Armorbody", "Armorbody_Unlock_", 20, "Armorbody_UnlockAD", {"Armorbody_Buy", "Armorbody_Use", "Armorbody_Model_Lock", "Armorbody_Model"}},
    {"Armor_Unlockables", "cashValue_Glove", "Glove_Unlock_", 15, "Glove_UnlockAD", {"Glove_Buy", "Glove_Use", "Glove_Model_Lock", "Glove_Model"}},
    {"Armor_Unlockables", "cashValue_Kneepads", "Kneepads_Unlock_", 15, "Kneepads_UnlockAD", {"Kneepads_Buy", "Kneepads_Use", "Kneepads_Model_Lock", "Kneepads_Model"}},
    {"Accessories1_Unlockables", "cashValue_Accessories1_1", "Accessories1_1_Unlock_", 15, "Accessories1_1_UnlockAD", {"Accessories1_1_Buy", "Accessories1_1_Use"}},
    {"Accessories1_Unlockables", "cashValue_Accessories1_2", "Accessories1_2_Unlock_", 10, "Accessories1_2_UnlockAD", {"Accessories1_2_Buy", "Accessories1_2_Use"}},
    {"Accessories2_Unlockables", "cashValue_Accessories2_1", "Accessories2_1_Unlock_", 10, "Accessories2_1_UnlockAD", {"Accessories2_1_Buy", "Accessories2_1_Use"}},
    {"Accessories2_Unlockables", "cashValue_Accessories2_2", "Accessories2_2_Unlock_", 10, "Accessories2_2_UnlockAD", {"Accessories2_2_Buy", "Accessories2_2_Use"}},
    {"Accessories2_Unlockables", "cashValue_Accessories2_3", "Accessories2_3_Unlock_", 10, "Accessories2_3_UnlockAD", {"Accessories2_3_Buy", "Accessories2_3_Use"}},
    {"Accessories2_Unlockables", "cashValue_Accessories2_4", "Accessories2_4_Unlock_", 15, "Accessories2_4_UnlockAD", {"Accessories2_4_Buy", "Accessories2_4_Use"}},
    {"Accessories3_Unlockables", "cashValue_Accessories3_1", "Accessories3_1_Unlock_", 10, "Accessories3_1_UnlockAD", {"Accessories3_1_Buy", "Accessories3_1_Use"}},
    {"Accessories4_Unlockables", "cashValue_Accessories4_1", "Accessories4_1_Unlock_", 15, "Accessories4_1_UnlockAD", {"Accessories4_1_Buy", "Accessories4_1_Use"}},
    {"Accessories4_Unlockables", "cashValue_Accessories4_2", "Accessories4_2_Unlock_", 15, "Accessories4_2_UnlockAD", {"Accessories4_2_Buy", "Accessories4_2_Use"}},
    {"Accessories5_Unlockables", "cashValue_Accessories5_1", "Accessories5_1_Unlock_", 15, "Accessories5_1_UnlockAD", {"Accessories5_1_Buy", "Accessories5_1_Use"}},
    {"Accessories5_Unlockables", "cashValue_Accessories5_2", "Accessories5_2_Unlock_", 15, "Accessories5_2_UnlockAD", {"Accessories5_2_Buy", "Accessories5_2_Use"}},
    {"Accessories6_Unlockables", "cashValue_Accessories6_1", "Accessories6_1_Unlock_", 15, "Accessories6_1_UnlockAD", {"Accessories6_1_Buy", "Accessories6_1_Use"}},
});
// clang-format on

struct ShopNames {
    // Each shop class has one row here, while `shopItems` repeats it for each item.
    std::string_view shop;
    // Fields that belong to the shop as a whole, plus any that no row of `shopItems` carries.
    std::vector<std::string_view> fields;
};

// The levels and guns expect `SelectSound` where the other shops expect `UnlockSound`. The clothes
// row also lists fields numbered 14 and 15. `shopItems` ends at clothes 13, so for those two only
// the fields are required, with no unlock handlers.
const auto shops = std::to_array<ShopNames>({
    {"Unlockables_Level", {"instance", "cashValue", "MaxLevel", "SelectSound", "LockSound"}},
    {"Unlockables_Gun", {"instance", "cashValue", "SelectSound", "LockSound"}},
    {"Hair_Unlockables", {"instance", "cashValue", "UnlockSound", "LockSound"}},
    {"Clothes_Unlockables",
     {"instance", "cashValue", "UnlockSound", "LockSound", "cashValueClothes14", "cashValueClothes15",
      "Clothes_Buy014", "Clothes_Buy015", "Clothes_Use014", "Clothes_Use015"}},
    {"Eyes_Unlockables", {"instance", "cashValue", "UnlockSound", "LockSound"}},
    {"Helmet_Unlockables", {"instance", "cashValue", "UnlockSound", "LockSound"}},
    {"Armor_Unlockables", {"instance", "cashValue", "UnlockSound", "LockSound"}},
    {"Accessories1_Unlockables", {"instance", "cashValue", "UnlockSound", "LockSound"}},
    {"Accessories2_Unlockables", {"instance", "cashValue", "UnlockSound", "LockSound"}},
    {"Accessories3_Unlockables", {"instance", "cashValue", "UnlockSound", "LockSound"}},
    {"Accessories4_Unlockables", {"instance", "cashValue", "UnlockSound", "LockSound"}},
    {"Accessories5_Unlockables", {"instance", "cashValue", "UnlockSound", "LockSound"}},
    {"Accessories6_Unlockables", {"instance", "cashValue", "UnlockSound", "LockSound"}},
});

using testing::IsSupersetOf;

// Turns registry entries into plain lists of names that the matchers can compare and print. It
// adds no set-up of its own and loads no scene; the game comes from `GameTest`.
class Names : public GameTest {
protected:
    // A template so that one body serves both fields and handlers, whatever types they map to. The
    // container needs only a `size()` and elements that split into a name and a second part, which
    // is ignored.
    template <class Members>
    std::vector<std::string> namesIn(const Members& members) const {
        std::vector<std::string> names;
        names.reserve(members.size());
        // Copies each name, so the returned list stays valid on its own and doesn't point into the
        // registry.
        for (const auto& [name, member] : members) names.push_back(name);
        return names;
    }

    // The lookup is by class name, so no object of that class has to be found in a scene first.
    std::vector<std::string> fieldsOf(std::string_view name) const {
        return namesIn(game().registry().named(name).fields);
    }
    // Kept apart from `fieldsOf` because the registry holds the two separately. A name expected as
    // a handler isn't satisfied by a field of the same spelling.
    std::vector<std::string> handlersOf(std::string_view name) const {
        return namesIn(game().registry().named(name).handlers);
    }
};

// Counts down and includes both ends: "Level1_" with 3 gives `Level1_3`, `Level1_2`, `Level1_1`.
// There is no rung 0, and a `steps` of zero or less gives an empty list, which would demand
// nothing of the class. The order doesn't matter to the callers, since the superset matcher
// ignores it.
std::vector<std::string> ladder(std::string_view prefix, int steps) {
    std::vector<std::string> names;
    for (int step = steps; step >= 1; --step) names.push_back(fmt::format("{}{}", prefix, step));
    return names;
}

// Takes any number of lists so that a test can put fixed names and a ladder into a single
// expectation.
template <class... Lists>
std::vector<std::string> joined(const Lists&... lists) {
    // The fold below appends the lists from left to right and keeps duplicates. That matters
    // because `IsSupersetOf` needs a separate match for each expected element: a name listed twice
    // would have to occur twice in the class.
    std::vector<std::string> all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

// Four fixed names plus the ladder for each counter. `Count_Level1` must therefore have seven
// fields: `TotalCash`, `cashValue_Level1`, `CashDisplay`, `Count_AD_Show` and `Level1_3` down to
// `Level1_1`. `Count_Minigun`, with a ladder of 30, must have 34.
TEST_F(Names, EveryCounterHasItsCountItsCopyItsLabelsAndEachOption) {
    for (const CounterNames& each : counters) {
        // `EXPECT_THAT` rather than an assertion that stops the test, so one run reports each
        // class that fails and not just the first.
        EXPECT_THAT(fieldsOf(each.counter),
                    IsSupersetOf(joined(std::vector<std::string>{"TotalCash", std::string(each.copy),
                                                                 "CashDisplay", "Count_AD_Show"},
                                        ladder(each.optionPrefix, each.ladder))))
            << each.counter;
    }
}

// Each button is looked up twice, once for fields and once for handlers, with the expected lists
// growing when `confirms` is set: from three fields to four, and from three handlers to five.
TEST_F(Names, EveryVideoButtonHasItsCooldownAndAllButOneTheirConfirmation) {
    // Outside the loop because these three don't depend on the row.
    const std::vector<std::string> cooldown{"chestButton", "msToWait", "chestTimer"};
    for (const ButtonNames& each : videoButtons) {
        // The confirmation is split over two lists because `UI_WatchAD` is a field and the names
        // below it are handlers, and each kind is checked against its own part of the registry
        // entry.
        const std::vector<std::string> panel{"UI_WatchAD"};
        const std::vector<std::string> opening{"Show_UI_AD", "Cancel_UI_AD"};
        // With `confirms` false the panel is merely left out of the expectation. A superset check
        // would still pass if the class had it, which is why its absence needs the separate check
        // after the loop.
        EXPECT_THAT(fieldsOf(each.button), IsSupersetOf(each.confirms ? joined(cooldown, panel) : cooldown))
            << each.button;
        // Required of each button whether or not it confirms. `ShowRewardVideo` is also the
        // handler that `MenuShops::watch` calls by name, so renaming it affects those tests too.
        const std::vector<std::string> handlers{"ShowRewardVideo", "TimerScript", "ButtonClick"};
        EXPECT_THAT(handlersOf(each.button),
                    IsSupersetOf(each.confirms ? joined(handlers, opening) : handlers))
            << each.button;
    }
    // The one negative check here. If this button is ever given the panel, this line fails, and
    // its row in `videoButtons` should then be switched to true along with it.
    EXPECT_THAT(fieldsOf("Reward_Dual"), testing::Not(testing::Contains("UI_WatchAD")));
    // Not a row of `videoButtons`, because it is expected to have the cooldown members without
    // `ShowRewardVideo`. It also needs `instance`, which isn't asked of the video buttons.
    EXPECT_THAT(fieldsOf("ButtonTimerScript"),
                IsSupersetOf({"instance", "chestButton", "msToWait", "chestTimer"}));
    // The same two cooldown handlers as the video buttons.
    EXPECT_THAT(handlersOf("ButtonTimerScript"), IsSupersetOf({"TimerScript", "ButtonClick"}));
}

// Works in two passes: first the fields each shop has as a whole, then the fields and handlers of
// each item. Along the way it adds up the coin handlers, to check the size of the table itself.
TEST_F(Names, EveryShopHasEachItemsCopyPanelsAndUnlocks) {
    for (const ShopNames& shop : shops) {
        // This only proves the shop-wide names. A shop that had lost an item's members would still
        // pass here and fail in the loop below.
        EXPECT_THAT(fieldsOf(shop.shop), IsSupersetOf(shop.fields)) << shop.shop;
    }
    // Unsigned to match the literal it is compared with at the end, hence the cast of each
    // `ladder`, which is an `int`.
    std::size_t coinUnlocks = 0;
    for (const ShopItemNames& each : shopItems) {
        // Makes owned strings out of the views, so that the item's `copy` can be added and the
        // whole list matched in one go. For `Unlockables_Level` and `Level1` that makes two names:
        // `Buy_Level1` and `cashValueLevel1`.
        std::vector<std::string> fields(each.objects.begin(), each.objects.end());
        // `emplace_back` because a `std::string` can be built from a `std::string_view` only
        // explicitly; `push_back` wouldn't compile here.
        fields.emplace_back(each.copy);
        EXPECT_THAT(fieldsOf(each.shop), IsSupersetOf(fields)) << each.copy;
        // The ladder and the one video handler together: `Level1_3`, `Level1_2`, `Level1_1` and
        // `Level1AD` for the first row, so `ladder` plus one names for each item.
        EXPECT_THAT(handlersOf(each.shop),
                    IsSupersetOf(joined(ladder(each.coinUnlockPrefix, each.ladder),
                                        std::vector<std::string>{std::string(each.videoUnlock)})))
            << each.videoUnlock;
        // Counts what the table expects, not what the registry holds. The handlers themselves are
        // proved by the check above.
        coinUnlocks += static_cast<std::size_t>(each.ladder);
    }
    // Guards the table, since a dropped row or a shortened ladder would only make the superset
    // checks easier to pass. The sum is 75 for levels, 135 for guns, 120 for hair, 125 for
    // clothes, 18 for eyes, 60 for helmets, 50 for armor and 155 for accessories. Adding an item
    // or changing a ladder means updating this number as well.
    EXPECT_EQ(coinUnlocks, 738U);
}

}  // namespace
}  // namespace holdout
