#include "gameplay/registration.h"

#include "gameplay/hud/player_display.h"
#include "gameplay/spawning/zombie_spawner.h"
#include "gameplay/zombies/zombie_ai.h"
#include "platform/scene/registry.h"

namespace holdout {

void registerGameplayComponents(Registry& registry) {
    registry.add<Zavtor::AI::ZombieAI>("Zavtor.AI.ZombieAI");
    registry.add<ZombieSpawner>("ZombieSpawner");
    registry.add<HealthDisplay>("HealthDisplay");
    registry.add<HeldItemDisplay>("HeldItemDisplay");
}

}  // namespace holdout
