/*
 * Enters the combat types in the registry, each under a fixed text name. The calls do not depend
 * on one another in this function, and it keeps no state of its own.
 */
#include "gameplay/combat_registration.h"

#include "gameplay/actions/dash_skill.h"
#include "gameplay/aiming/aim_actions.h"
#include "gameplay/aiming/aim_assistant.h"
#include "gameplay/aiming/aim_station.h"
#include "gameplay/body/damageable_body.h"
#include "gameplay/body/force_root_motion.h"
#include "gameplay/body/gravity_sphere.h"
#include "gameplay/destruction/bomb_body.h"
#include "gameplay/destruction/explosion_bom.h"
#include "gameplay/effects/trail_screen.h"
#include "gameplay/hud/glow_blink.h"
#include "gameplay/hud/hit_marker.h"
#include "gameplay/hud/interact_messages.h"
#include "gameplay/hud/item_information.h"
#include "platform/scene/registry.h"

namespace holdout {

// The names follow the C++ namespaces with dots and leave out the outer holdout, so
// holdout::Zavtor::FX::GlowBlink becomes "Zavtor.FX.GlowBlink". A type that sits directly in
// holdout has its bare class name. They are plain literals, so renaming or moving a class does not
// change its name here, and anything that refers to the old text keeps matching.
void registerCombatComponents(Registry& registry) {
    using namespace Zavtor::DestructibleSystem;
    // The concrete destructibles are entered one by one; their shared base, Destructible, has no
    // entry.
    registry.add<DestructibleObject>("Zavtor.DestructibleSystem.DestructibleObject");
    registry.add<DestructibleObject1>("Zavtor.DestructibleSystem.DestructibleObject1");
    registry.add<Destructible_Bullet>("Zavtor.DestructibleSystem.Destructible_Bullet");
    registry.add<DestructibleBodyBom>("Zavtor.DestructibleSystem.DestructibleBodyBom");
    registry.add<Zavtor::PhysicsScripts::ExplosionBom>("Zavtor.PhysicsScripts.ExplosionBom");
    registry.add<ZvDashSkill>("ZvDashSkill");
    registry.add<Zavtor::CameraSystems::CameraAimAssistent>("Zavtor.CameraSystems.CameraAimAssistent");
    registry.add<Zavtor::ActionScripts::AimOnMousePosition>("Zavtor.ActionScripts.AimOnMousePosition");
    registry.add<Zavtor::ActionScripts::AimOnRightJoystickDirection>(
        "Zavtor.ActionScripts.AimOnRightJoystickDirection");
    registry.add<AimStation>("AimStation");
    registry.add<Zavtor::ArmorSystem::DamageableBody>("Zavtor.ArmorSystem.DamageableBody");
    registry.add<Zavtor::GravitySwitchSystem::GravitySphere>("Zavtor.GravitySwitchSystem.GravitySphere");
    // This one is a behaviour of an animator state rather than a component on an object, but it is
    // entered through the same call.
    registry.add<Zavtor::AnimatorStateMachineBehaviours::ForceRootMotion>(
        "Zavtor.AnimatorStateMachineBehaviours.ForceRootMotion");
    registry.add<_Start_Trail>("_Start_Trail");
    registry.add<Zavtor::FX::HitMarkerEffect>("Zavtor.FX.HitMarkerEffect");
    registry.add<Zavtor::FX::GlowBlink>("Zavtor.FX.GlowBlink");
    registry.add<Zavtor::UI::UIInteractMessages>("Zavtor.UI.UIInteractMessages");
    registry.add<Zavtor::InventorySystem::UI::UIItemInformation>(
        "Zavtor.InventorySystem.UI.UIItemInformation");
}

}  // namespace holdout
