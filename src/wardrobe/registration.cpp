#include "wardrobe/registration.h"

#include "platform/scene/registry.h"
#include "wardrobe/hand_off/health_bonus.h"
#include "wardrobe/hand_off/weapon_hand_off.h"
#include "wardrobe/weapon_choice.h"

namespace holdout {

void registerWardrobeComponents(Registry& registry) {
    registry.add<Global_Weapon>("Global_Weapon");
    registry.add<Choice_Weapon_Select_Character>("Choice_Weapon_Select_Character");
    registry.add<Select_Weapon>("Select_Weapon");

    registry.add<Zavtor::WeaponSystem::Choice_Weapon>("Zavtor.WeaponSystem.Choice_Weapon");
    registry.add<Zavtor::Choice_Level>("Zavtor.Choice_Level");
    registry.add<Zavtor::HP_ADD>("Zavtor.HP_ADD");
}

}  // namespace holdout
