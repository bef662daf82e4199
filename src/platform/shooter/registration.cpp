#include "platform/shooter/registration.h"

#include "platform/scene/registry.h"
#include "platform/shooter/health/body_part.h"
#include "platform/shooter/items/firearm.h"
#include "platform/shooter/items/melee_weapon.h"
#include "platform/shooter/items/throwable.h"

namespace holdout {

void registerShooterComponents(Registry& registry) {
    registry.add<Health>("Health");
    registry.add<BodyPart>("BodyPart");
    registry.add<Item>("Item");
    registry.add<Firearm>("Firearm");
    registry.add<Throwable>("Throwable");
    registry.add<MeleeWeapon>("MeleeWeapon");
}

}  // namespace holdout
