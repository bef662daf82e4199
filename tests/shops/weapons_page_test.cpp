/*
 * Clicks through the weapons page's tabs to check what shows on opening it again and on the tab of
 * a weapon already owned.
 */
#include "menu_shops.h"

namespace holdout {
namespace {

using WeaponsPage = MenuShops;

TEST_F(WeaponsPage, OpensOnTheFirstWeaponWhicheverTabWasLeftOpen) {
    component<Button>("Weapons").click();
    component<Button>("Katana2 tab").click();
    component<Button>("Pistola tab").click();
    EXPECT_FALSE(isActive("Katana2 stand"));
    // Back is looked up below this page, because a search of the whole scene would stop at the
    // first object of that name.
    object("Weapons page").findNamed("Back")->get<Button>()->click();
    EXPECT_TRUE(isActive("Home page"));
    frame();

    component<Button>("Weapons").click();
    frame();
    for (const std::string_view page : {"Katana2 tab page", "Pistola tab page", "Minigun tab page"}) {
        EXPECT_FALSE(isActive(page)) << page;
    }
    EXPECT_TRUE(isActive("Ump tab page"));
    EXPECT_TRUE(isActive("Ump stand"));
    EXPECT_FALSE(isActive("Katana2 stand"));
    EXPECT_TRUE(isActive("Ump offer"));
}

TEST_F(WeaponsPage, AnOwnedWeaponsTabBringsBackNoOffer) {
    give(20000);
    frame();
    buy("Unlockables_Gun", "Unlock_Sniper20");
    component<Button>("Weapons").click();
    component<Button>("Sniper tab").click();
    EXPECT_TRUE(isActive("Sniper offer"));
    // The offer object itself still shows for an owned gun; inside the shop's display the buy
    // panel has given way to the model.
    EXPECT_FALSE(isActive("Sniper_Buy"));
    EXPECT_TRUE(isActive("Sniper_Model"));
}

}  // namespace
}  // namespace holdout
