#include "gameplay/combat_registration.h"

#include "gameplay/actions/dash_skill.h"
#include "gameplay/destruction/bomb_body.h"
#include "gameplay/destruction/explosion_bom.h"
#include "platform/scene/registry.h"

namespace holdout {

void registerCombatComponents(Registry& registry) {
    using namespace Zavtor::DestructibleSystem;
    registry.add<DestructibleObject>("Zavtor.DestructibleSystem.DestructibleObject");
    registry.add<DestructibleObject1>("Zavtor.DestructibleSystem.DestructibleObject1");
    registry.add<Destructible_Bullet>("Zavtor.DestructibleSystem.Destructible_Bullet");
    registry.add<DestructibleBodyBom>("Zavtor.DestructibleSystem.DestructibleBodyBom");
    registry.add<Zavtor::PhysicsScripts::ExplosionBom>("Zavtor.PhysicsScripts.ExplosionBom");
    registry.add<ZvDashSkill>("ZvDashSkill");
}

}  // namespace holdout
