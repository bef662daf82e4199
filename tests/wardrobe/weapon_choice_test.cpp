/*
 * Checks that choosing a weapon updates the store, the static type and the marks together, and
 * that the weapon tabs show one page at a time. Methods are run by name through call, and the
 * results are read from objects' active state.
 */
#include "wardrobe/weapon_choice.h"
#include "platform/store/store.h"
#include "support/game_test.h"

namespace holdout {
namespace {

/// The shipped menu on its weapons page.
class WeaponChoice : public GameTest {
protected:
    void SetUp() override {
        loadScene("Mainmenu");
        object("Weapons page").setActive(true);
        frame();
    }

    bool isActive(std::string_view name) const { return object(name).isActive(); }
};

TEST_F(WeaponChoice, AChoiceIsStoredAndShowsOnlyItsOwnMark) {
    // Katana_1 goes first so that its check and carried marks are on and the second choice has
    // something to clear.
    call("Weapon choice", "Global_Weapon", "Katana_1");
    call("Weapon choice", "Global_Weapon", "Basball");
    EXPECT_EQ(store().readInt("Katana"), 3);
    EXPECT_EQ(Global_Weapon::KatanaType, 3);
    EXPECT_TRUE(isActive("Basball check"));
    EXPECT_TRUE(isActive("Basball carried"));
    EXPECT_FALSE(isActive("Katana1 check"));
    EXPECT_FALSE(isActive("Katana1 carried"));
    EXPECT_FALSE(isActive("Katana2 not carried"));
}

TEST_F(WeaponChoice, AStoredValueOfNoWeaponChangesNothing) {
    // Written straight to the store, past Global_Weapon; 7 matches no weapon, so the update must
    // leave the marks as they were.
    store().writeInt("Katana", 7);
    call("Weapon choice", "Choice_Weapon_Select_Character", "Update_Katana");
    EXPECT_TRUE(isActive("Katana1 not carried"));
    EXPECT_FALSE(isActive("Katana2 check"));
}

TEST_F(WeaponChoice, ATabShowsOneWeaponWithItsOfferOrItsUsePanel) {
    call("Weapon choice", "Select_Weapon", "Use_Katana2");
    EXPECT_TRUE(isActive("Katana2 tab page"));
    EXPECT_TRUE(isActive("Katana2_Use"));
    EXPECT_FALSE(isActive("Katana2 offer"));
    EXPECT_FALSE(isActive("Ump tab page"));

    // Opening a locked weapon must close both the page and the use panel left by Katana2.
    call("Weapon choice", "Select_Weapon", "Select_Minigun_Lock");
    EXPECT_TRUE(isActive("Minigun tab page"));
    EXPECT_TRUE(isActive("Minigun offer"));
    EXPECT_FALSE(isActive("Katana2_Use"));
    EXPECT_FALSE(isActive("Katana2 tab page"));
}

}  // namespace
}  // namespace holdout
