#include "platform/shooter/items/item.h"

#include "platform/scene/description.h"
#include "platform/shooter/items/firearm.h"
#include "platform/shooter/items/melee_weapon.h"
#include "platform/shooter/items/throwable.h"

namespace holdout {

void Item::describe(Description<Item>& description) {
    description.field("displayName", &Item::displayName).field("unlocked", &Item::unlocked);
}

void Firearm::describe(Description<Firearm>& description) {
    description.extends<Item>();
}

void Throwable::describe(Description<Throwable>& description) {
    description.extends<Item>();
}

void MeleeWeapon::describe(Description<MeleeWeapon>& description) {
    description.extends<Item>();
}

}  // namespace holdout
