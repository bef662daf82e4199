/*
 * Checks how a level dresses its characters from the save: records are written first, the range is
 * loaded, and the tests then ask which parts show. Two player rigs share part names, and the
 * stored outfit decides which rig appears, so a part is asked for by rig and name together. The
 * mannequin is checked against the same outfit.
 */
#include "support/game_test.h"

namespace holdout {
namespace {

/// The shipped range, where the player and a mannequin stand dressed from the save.
class LevelCharacter : public GameTest {
protected:
    void enterRange() {
        loadScene("Range");
        frame();
        frame();  // The second rig dresses itself once it is shown.
    }

    /// `path` is the names of an object and of one below it, such as "player_02/Hair07".
    bool shown(std::string_view path) const {
        // Only the first slash splits the path. Searching below the named rig keeps a part of the
        // same name on the other rig from answering.
        const std::size_t slash = path.find('/');
        if (slash == std::string_view::npos) return object(path).isShown();
        Object* found = object(path.substr(0, slash)).findNamed(path.substr(slash + 1));
        // A missing part throws and does not count as hidden; otherwise a misspelt name in a list
        // of things not worn would pass unnoticed.
        if (found == nullptr) throw std::out_of_range(fmt::format("no object is at '{}'", path));
        return found->isShown();
    }
};

TEST_F(LevelCharacter, AFreshSaveShowsTheFirstRigInTheFreeLookWithNothingOnItsHead) {
    enterRange();
    EXPECT_TRUE(shown("player_01"));
    EXPECT_FALSE(shown("player_02"));
    for (const char* worn :
         {"Face_W", "Clothes01W", "Hair01", "Eyes01", "Accessories1_0", "Accessories5_0"}) {
        EXPECT_TRUE(shown(fmt::format("player_01/{}", worn))) << worn;
    }
    for (const char* notWorn :
         {"Face_B", "Clothes01B", "Helmet01", "Helmet04", "Body armor worn", "Hair02"}) {
        EXPECT_FALSE(shown(fmt::format("player_01/{}", notWorn))) << notWorn;
    }
    EXPECT_TRUE(shown("Mannequin/Clothes01W"));
}

TEST_F(LevelCharacter, TheSecondRigWearsTheStoredPajamaVariantAndEverythingElseChosen) {
    // Stored numbers are not always the part's number: Clothes 122 shows Clothes12B, Eyes 6 shows
    // Eyes07 and Access5 21 shows Accessories5_2_W, while Hair 7 does show Hair07.
    for (const auto& [key, value] : {std::pair{"Clothes", 122},
                                     {"Pajama", 4},
                                     {"Underware", 9},
                                     {"Hair", 7},
                                     {"Eyes", 6},
                                     {"Helmet", 2},
                                     {"Access5", 21},
                                     {"_Glove", 1}}) {
        store().writeInt(key, value);
    }
    enterRange();
    EXPECT_FALSE(shown("player_01"));
    for (const char* worn : {"Face_B", "Main_Pajama", "Clothes12B", "Pajama04", "Hair07", "Eyes07",
                             "Helmet02", "Accessories5_2_W", "Gloves worn"}) {
        EXPECT_TRUE(shown(fmt::format("player_02/{}", worn))) << worn;
    }
    // Underware 9 is saved as well, but the outfit chosen is the pajama one, so neither that group
    // nor its variant may show.
    for (const char* notWorn :
         {"Face_W", "Clothes12W", "Pajama01", "Main_Underware", "Underware09", "Hair01", "Accessories5_0"}) {
        EXPECT_FALSE(shown(fmt::format("player_02/{}", notWorn))) << notWorn;
    }
    EXPECT_TRUE(shown("Mannequin/Clothes12B"));
    EXPECT_FALSE(shown("Mannequin/Clothes01W"));
}

TEST_F(LevelCharacter, AStoredValueOfNoOutfitLeavesTheFirstRigAsTheLevelDressedIt) {
    store().writeInt("Clothes", 11);
    store().writeInt("Hair", 1);
    enterRange();
    EXPECT_TRUE(shown("player_01"));
    EXPECT_TRUE(shown("player_01/Clothes01W"));
    EXPECT_TRUE(shown("player_01/Hair01"));
    EXPECT_TRUE(shown("Mannequin/Clothes01W"));
}

}  // namespace
}  // namespace holdout
