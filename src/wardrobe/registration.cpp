/*
 * Hands the wardrobe's component types to a Registry, each paired with a fixed name. The public
 * function passes one registry through three local helpers, for slots, accessories and outfits,
 * and then adds the tab, weapon and hand-off components itself. No component is created here and
 * no state is kept. The compiler checks the type argument but not the string beside it, so
 * renaming a class leaves its registered name as it was until the string is edited too.
 */
#include "wardrobe/registration.h"

#include "platform/scene/registry.h"
#include "wardrobe/accessories/accessories.h"
#include "wardrobe/hand_off/health_bonus.h"
#include "wardrobe/hand_off/weapon_hand_off.h"
#include "wardrobe/outfits/level_outfits.h"
#include "wardrobe/outfits/outfit_controls.h"
#include "wardrobe/outfits/outfit_preview.h"
#include "wardrobe/slots/armor.h"
#include "wardrobe/slots/eyes.h"
#include "wardrobe/slots/hair.h"
#include "wardrobe/slots/helmet.h"
#include "wardrobe/tabs.h"
#include "wardrobe/weapon_choice.h"

namespace holdout {
namespace {

// Each slot brings four types: the menu preview, the select buttons, the carousel that browses the
// items, and the look of the level character. A new slot of this kind needs all four lines.
void registerSlots(Registry& registry) {
    registry.add<Helmet_Choice>("Helmet_Choice");
    registry.add<Helmet_Global>("Helmet_Global");
    registry.add<_SelectionOption_Helmet>("_SelectionOption_Helmet");
    registry.add<Helmet_Choice_InGame>("Helmet_Choice_InGame");

    registry.add<Hair_Choice>("Hair_Choice");
    registry.add<Hair_Global>("Hair_Global");
    registry.add<_SelectionOption_Hair>("_SelectionOption_Hair");
    registry.add<Hair_Choice_InGame>("Hair_Choice_InGame");

    registry.add<Eyes_Choice>("Eyes_Choice");
    registry.add<Eyes_Global>("Eyes_Global");
    registry.add<_SelectionOption_Eyes>("_SelectionOption_Eyes");
    // The level component for the eyes ends in _Player where those of the other three slots end in
    // _InGame, so this name can't be derived from the slot's name by one rule.
    registry.add<Eyes_Choice_Player>("Eyes_Choice_Player");

    registry.add<Armor_Choice>("Armor_Choice");
    registry.add<Armor_Global>("Armor_Global");
    registry.add<_SelectionOption_Armor>("_SelectionOption_Armor");
    registry.add<Armor_Choice_InGame>("Armor_Choice_InGame");
}

// Grouped by role rather than by slot: six previews, six button sets, six carousels, then six
// level looks. Adding a slot therefore means one line in each group.
void registerAccessories(Registry& registry) {
    registry.add<Accessories1_Choice>("Accessories1_Choice");
    registry.add<Accessories2_Choice>("Accessories2_Choice");
    registry.add<Accessories3_Choice>("Accessories3_Choice");
    registry.add<Accessories4_Choice>("Accessories4_Choice");
    registry.add<Accessories5_Choice>("Accessories5_Choice");
    registry.add<Accessories6_Choice>("Accessories6_Choice");

    registry.add<Accessories1_Global>("Accessories1_Global");
    registry.add<Accessories2_Global>("Accessories2_Global");
    registry.add<Accessories3_Global>("Accessories3_Global");
    registry.add<Accessories4_Global>("Accessories4_Global");
    registry.add<Accessories5_Global>("Accessories5_Global");
    registry.add<Accessories6_Global>("Accessories6_Global");

    registry.add<_SelectionOption_Accessories1>("_SelectionOption_Accessories1");
    registry.add<_SelectionOption_Accessories2>("_SelectionOption_Accessories2");
    registry.add<_SelectionOption_Accessories3>("_SelectionOption_Accessories3");
    registry.add<_SelectionOption_Accessories4>("_SelectionOption_Accessories4");
    registry.add<_SelectionOption_Accessories5>("_SelectionOption_Accessories5");
    registry.add<_SelectionOption_Accessories6>("_SelectionOption_Accessories6");

    registry.add<Accessories1_Choice_InGame>("Accessories1_Choice_InGame");
    registry.add<Accessories2_Choice_InGame>("Accessories2_Choice_InGame");
    registry.add<Accessories3_Choice_InGame>("Accessories3_Choice_InGame");
    registry.add<Accessories4_Choice_InGame>("Accessories4_Choice_InGame");
    registry.add<Accessories5_Choice_InGame>("Accessories5_Choice_InGame");
    registry.add<Accessories6_Choice_InGame>("Accessories6_Choice_InGame");

    registry.add<Select_Access5_Skin>("Select_Access5_Skin");
}

void registerOutfits(Registry& registry) {
    registry.add<Clothes_Choice>("Clothes_Choice");
    registry.add<Clothes_Global>("Clothes_Global");
    registry.add<Select_Skin>("Select_Skin");
    registry.add<_SelectionOption_Clothes>("_SelectionOption_Clothes");

    registry.add<Character_Choice>("Character_Choice");
    registry.add<Clothes_Choice_InGame>("Clothes_Choice_InGame");
    registry.add<Clothes_Choice_InGame_1>("Clothes_Choice_InGame_1");
    registry.add<Clothes_Choice_InGame_2>("Clothes_Choice_InGame_2");
}

}  // namespace

// Within the namespace holdout::Zavtor the registered names keep the nested namespaces and use
// dots for the C++ colons, as in Zavtor.WeaponSystem.Choice_Weapon. The outer namespace holdout is
// left out of every name.
void registerWardrobeComponents(Registry& registry) {
    registerSlots(registry);
    registerAccessories(registry);
    registerOutfits(registry);
    registry.add<Select_Clothing>("Select_Clothing");

    registry.add<Global_Weapon>("Global_Weapon");
    registry.add<Choice_Weapon_Select_Character>("Choice_Weapon_Select_Character");
    registry.add<Select_Weapon>("Select_Weapon");

    registry.add<Zavtor::WeaponSystem::Choice_Weapon>("Zavtor.WeaponSystem.Choice_Weapon");
    registry.add<Zavtor::Choice_Level>("Zavtor.Choice_Level");
    registry.add<Zavtor::HP_ADD>("Zavtor.HP_ADD");
}

}  // namespace holdout
