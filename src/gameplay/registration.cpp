/*
 * Pairs gameplay component types with the text names that the registry knows them by, then passes
 * the same registry on for the combat components.
 */
#include "gameplay/registration.h"

#include "gameplay/combat_registration.h"
#include "gameplay/hud/player_display.h"
#include "gameplay/spawning/zombie_spawner.h"
#include "gameplay/vehicles/bike_pedal.h"
#include "gameplay/vehicles/drive_button.h"
#include "gameplay/vehicles/drive_vehicles.h"
#include "gameplay/vehicles/procedural_driving_animation.h"
#include "gameplay/vehicles/vehicle_ai_random_destination.h"
#include "gameplay/vehicles/vehicle_character_ik.h"
#include "gameplay/vehicles/vehicle_controllers.h"
#include "gameplay/zombies/zombie_ai.h"
#include "platform/scene/registry.h"

namespace holdout {

// The text is separate from the C++ name, so renaming a class leaves its registered name alone
// until the string is changed too. Types reached here through a Zavtor namespace carry that path
// with dots, as in Zavtor.AI.ZombieAI; those named directly, such as CarController, are registered
// bare.
void registerGameplayComponents(Registry& registry) {
    registry.add<Zavtor::AI::ZombieAI>("Zavtor.AI.ZombieAI");
    registry.add<ZombieSpawner>("ZombieSpawner");
    registry.add<HealthDisplay>("HealthDisplay");
    registry.add<Zavtor::AI::VehicleAIRandomDestination>("Zavtor.AI.VehicleAIRandomDestination");
    registry.add<Zavtor::VehicleSystem::Vehicle>("Zavtor.VehicleSystem.Vehicle");
    registry.add<Zavtor::VehicleSystem::BikePedal>("Zavtor.VehicleSystem.BikePedal");
    registry.add<Zavtor::ActionScripts::DriveVehicles>("Zavtor.ActionScripts.DriveVehicles");
    registry.add<Zavtor::FX::ProceduralDrivingAnimation>("Zavtor.FX.ProceduralDrivingAnimation");
    registry.add<CarController>("CarController");
    registry.add<MotorcycleController>("MotorcycleController");
    registry.add<VehicleAI>("VehicleAI");
    registry.add<VehicleCharacterIK>("VehicleCharacterIK");
    registry.add<DriveButton>("DriveButton");
    // The combat components share this registry, so their names and the ones above live side by
    // side.
    registerCombatComponents(registry);
}

}  // namespace holdout
