#include "wardrobe/registration.h"

#include "platform/scene/registry.h"
#include "wardrobe/weapon_choice.h"

namespace holdout {

void registerWardrobeComponents(Registry& registry) {
    registry.add<Global_Weapon>("Global_Weapon");
    registry.add<Choice_Weapon_Select_Character>("Choice_Weapon_Select_Character");
    registry.add<Select_Weapon>("Select_Weapon");
}

}  // namespace holdout
