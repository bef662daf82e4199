/*
 * Changes single entries in a copy of the shop catalogue, hands that copy to the menu scene as its
 * item table, and checks what the loaded menu offers or with which message the load fails. A test
 * edits the fixture's copy first and loads the menu afterwards, because the table is provided just
 * before the scene that reads it. The last test loads no menu: it runs a small Lua script over the
 * unedited table and compares single fields with the names that the game uses.
 */
#include <gmock/gmock.h>

#include "platform/scene/loading/scene_data.h"
#include "platform/ui/label.h"
#include "shell/catalogue/item_table.h"
#include "support/game_test.h"

namespace holdout {
namespace {

using testing::HasSubstr;

using Items = std::vector<ShopItem>;

// The stem has to be in `items`, because the result of the search is dereferenced as it is. The
// reference points into the vector, so it must not be kept across an insertion or a removal.
ShopItem& entry(Items& items, std::string_view stem) {
    return *std::ranges::find(items, stem, &ShopItem::stem);
}

/// Puts `item` at the end of its family's run.
void append(Items& items, const ShopItem& item) {
    // Stops at the first entry of a later family, which keeps the families in ascending order. For
    // the highest family nothing is found, and the item goes to the very end.
    items.insert(std::ranges::find_if(items, [&](const ShopItem& each) { return each.family > item.family; }),
                 item);
}

/// The menu built from a copy of the catalogue in which a test has changed an entry, while the game's
/// classes still follow the real one.
class EditedCatalogue : public GameTest {
protected:
    // GoogleTest makes a new fixture for each test, so an edit reaches neither `catalogue` nor the
    // next test.
    Items items{catalogue.begin(), catalogue.end()};

    void loadMenu() const {
        // The table goes in under the module name that scripts pass to `require`, which is how the
        // edited copy reaches the scene.
        game().stage().provide(std::string(itemTableModule), itemTable(items));
        loadScene("Mainmenu");
    }

    std::string labelText(std::string_view name) const { return object(name).get<Label>()->text(); }
};

TEST_F(EditedCatalogue, TheMenuOffersTheLadderThatTheCatalogueGives) {
    // Step n of a ladder costs n thousand, so a ladder of eight ends at a button that reads 8000,
    // and the count still to go starts at 8.
    entry(items, "Helmet1").ladderLength = 8;
    loadMenu();

    EXPECT_TRUE(object("Buy_Helmet1_8").isActive());
    EXPECT_EQ(labelText("Buy_Helmet1_8"), "8000");
    EXPECT_EQ(labelText("Helmet1 to go"), "8");
    // Looked up in the tree because the ninth button is not built at all, which is more than being
    // inactive.
    EXPECT_EQ(scene().root().findNamed("Buy_Helmet1_9"), nullptr);
    EXPECT_TRUE(object("Buy_Helmet2_15").isActive());  // Its neighbour is as it was.
    EXPECT_EQ(labelText("Helmet2 to go"), "15");
}

TEST_F(EditedCatalogue, AnItemThatTheGameDoesNotKnowFailsTheLoadByItsNames) {
    struct Edit {
        std::function<void(Items&)> apply;
        std::string expected;
    };
    // In the first edit `Count_Helmet1` accepts the buttons up to the tenth, so a ladder of twelve
    // fails at the first one beyond, `Buy_Helmet1_11`. The other edits add or remove a whole item,
    // and the message names whichever side lacks its counterpart.
    const std::vector<Edit> edits = {
        {[](Items& copy) { entry(copy, "Helmet1").ladderLength = 12; },
         "Count_Helmet1: unknown field 'Buy_Helmet1_11'"},
        {[](Items& copy) {
             append(copy, {Family::Level, "Level11", 13});
         },
         "unknown class 'Count_Level11'"},
        {[](Items& copy) {
             append(copy, {Family::Hair, "Hair17", 8});
         },
         "the wardrobe has no look for the item \"Hair17\""},
        {[](Items& copy) {
             std::erase_if(copy, [](const ShopItem& item) { return item.stem == "Helmet4"; });
         },
         "the wardrobe's look \"Viking Helm\" is no item of the game's"},
        {[](Items& copy) {
             append(copy, {Family::Weapon, "Shotgun", 20});
         },
         "menu/shop/items.lua has no look for the item \"Shotgun\""},
    };
    for (const Edit& edit : edits) {
        // Starts again from the real catalogue, so that each message is the result of one edit
        // alone.
        items.assign(catalogue.begin(), catalogue.end());
        edit.apply(items);
        try {
            loadMenu();
            // Does not end the test, so the remaining edits are still tried. An exception other
            // than a `DataError` is not caught here.
            ADD_FAILURE() << edit.expected << ": the menu loaded";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(edit.expected));
        }
    }
}

/// What scenes read of an item, from the game's own table.
std::string field(std::string_view stem, std::string_view name) {
    // Formatting turns the doubled braces into Lua's own and fills the single ones with the stem
    // and the field. `tostring` makes text of whatever the field holds, so a number comes back as
    // "3", a flag as "true" and an absent field as "nil".
    const auto data = SceneData::fromSource(Options::shippedScenes(), "Test.lua",
                                            fmt::format(R"(for _, item in ipairs(require("catalogue")) do
                           if item.stem == "{}" then return {{ tostring(item.{}) }} end
                       end)",
                                                        stem, name),
                                            {{std::string(itemTableModule), itemTable()}});
    // Copied into a string, because `data` ends with this function.
    return std::string(data->root().asList()[0].asText());
}

TEST(ItemTable, EachItemCarriesTheNamesThatTheGameGivesIt) {
    struct Case {
        std::string_view stem, name, expected;
    };
    // Mostly names that no single rule would give: "Unlock_Ump" has no trailing underscore but
    // "Unlock_Granade_" has one, and Hair10 is bought at "Hair_Buy010". The spellings are those of
    // the game's objects and have to match to the letter.
    const auto cases = std::to_array<Case>({
        {"Level3", "unlock", "Level3_"},
        {"Level3", "use", "nil"},
        {"Level3", "threshold", "3"},
        {"Ump", "unlock", "Unlock_Ump"},
        {"Granade", "unlock", "Unlock_Granade_"},
        {"Katana2", "use", "Katana2_Use"},
        {"Katana2", "melee", "true"},
        {"Minigun", "lockOverlay", "Minigun_Lock_UI"},
        {"Minigun", "tab", "Select_Minigun_Lock"},
        {"Minigun", "carryTab", "nil"},
        {"Sniper", "display", "Sniper_Lock"},
        {"Katana2", "carryTab", "Use_Katana2"},
        {"Katana2", "chosenLook", "Katana2_Unlock"},
        {"Basball", "chosenLook", "Basball_Unloock"},
        {"Katana1", "checkMark", "Check_Katana1"},
        {"Katana1", "meleeChoice", "Katana_1"},
        {"Basball", "meleeChoice", "Basball"},
        {"Hair10", "buy", "Hair_Buy010"},
        {"Hair10", "button", "RewardHair10"},
        {"Hair10", "handed", "true"},
        {"Hair10", "model", "nil"},
        {"Clothes2", "counterCopy", "cashValueClothes02"},
        {"Eyes07", "option", "Eyes_Buy_7_"},
        {"Eyes07", "use", "Use_Eyes07"},
        {"Helmet4", "ladder", "20"},
        {"Helmet4", "family", "Helmet"},
        {"Helmet4", "shop", "Helmet_Unlockables"},
        {"Armorbody", "counter", "Count_Armor_body"},
        {"Armorbody", "button", "Reward_ArmorBody"},
        {"Armorbody", "lockedModel", "Armorbody_Model_Lock"},
        {"Armorbody", "lockOverlay", "nil"},
        {"Kneepads", "counter", "Count_Knee_pads"},
        {"Accessories2_3", "place", "3"},
        {"Dual", "confirms", "false"},
        {"Dual", "shop", "nil"},
        {"Pistola", "confirms", "true"},
    });
    for (const Case& each : cases) {
        EXPECT_EQ(field(each.stem, each.name), each.expected) << each.stem << "." << each.name;
    }
}

}  // namespace
}  // namespace holdout
