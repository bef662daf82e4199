/*
 * Hands the shooter's component classes to a Registry, each paired with a text name. The single
 * function keeps no state and calls nothing but the registry it is given. A class reaches the
 * registry as a template argument, so a header above must declare it, while the name is a plain
 * string that the compiler cannot compare with the class.
 */
#include "platform/shooter/registration.h"

#include "platform/scene/registry.h"
#include "platform/shooter/actions/animated_action.h"
#include "platform/shooter/ai/ai_brain.h"
#include "platform/shooter/ai/waypoint_path.h"
#include "platform/shooter/camera/camera_controller.h"
#include "platform/shooter/character/aiming.h"
#include "platform/shooter/character/body_movement.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/character/footsteps.h"
#include "platform/shooter/character/ground_movement.h"
#include "platform/shooter/character/posing.h"
#include "platform/shooter/combat/explosion.h"
#include "platform/shooter/cover/cover.h"
#include "platform/shooter/health/body_part.h"
#include "platform/shooter/items/firearm.h"
#include "platform/shooter/items/inventory.h"
#include "platform/shooter/items/melee_weapon.h"
#include "platform/shooter/items/pick_up.h"
#include "platform/shooter/items/projectile.h"
#include "platform/shooter/items/throwable.h"
#include "platform/shooter/player/player_control.h"
#include "platform/shooter/ragdoll/ragdoll_controller.h"

namespace holdout {

// The strings spell the class names exactly, but nothing ties the two together: renaming a class
// leaves its string as it was, and a misspelt string still compiles. A new component needs its
// header above and a line here. Movement, Health and Item come in through headers named for other
// things.
void registerShooterComponents(Registry& registry) {
    registry.add<AnimatedAction>("AnimatedAction");
    registry.add<Character>("Character");
    registry.add<Movement>("Movement");
    registry.add<Footsteps>("Footsteps");
    registry.add<BodyMovement>("BodyMovement");
    registry.add<GroundMovement>("GroundMovement");
    registry.add<Aiming>("Aiming");
    registry.add<Posing>("Posing");
    registry.add<RagdollController>("RagdollController");
    registry.add<PlayerControl>("PlayerControl");
    registry.add<CameraController>("CameraController");
    registry.add<Health>("Health");
    registry.add<BodyPart>("BodyPart");
    registry.add<Inventory>("Inventory");
    registry.add<Item>("Item");
    registry.add<Firearm>("Firearm");
    registry.add<Throwable>("Throwable");
    registry.add<MeleeWeapon>("MeleeWeapon");
    registry.add<Projectile>("Projectile");
    registry.add<PickUp>("PickUp");
    registry.add<CoverTrigger>("CoverTrigger");
    registry.add<CoverController>("CoverController");
    registry.add<Explosion>("Explosion");
    registry.add<AiBrain>("AiBrain");
    registry.add<WaypointPath>("WaypointPath");
}

}  // namespace holdout
