#include "gameplay/registration.h"

#include "gameplay/combat_registration.h"
#include "gameplay/zombies/zombie_ai.h"
#include "platform/scene/registry.h"

namespace holdout {

void registerGameplayComponents(Registry& registry) {
    registry.add<Zavtor::AI::ZombieAI>("Zavtor.AI.ZombieAI");
    registerCombatComponents(registry);
}

}  // namespace holdout
