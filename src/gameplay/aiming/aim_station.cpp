/*
 * Switches a player's aim scripts and camera when the player walks onto the trigger. The entering
 * object is filtered first, then giveTo checks that the needed script exists, turns the scripts on
 * or off, clears the old aim and hands over to lookThrough for the camera. The chosen event comes
 * last, so its listeners find the aim and the view already changed.
 */
#include "gameplay/aiming/aim_station.h"

#include "gameplay/aiming/aim_actions.h"
#include "platform/scene/description.h"
#include "platform/shooter/camera/camera_controller.h"
#include "platform/shooter/character/aiming.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/character/driver.h"
#include "platform/shooter/player/player_control.h"

namespace holdout {

using Zavtor::ActionScripts::AimOnMousePosition;
using Zavtor::ActionScripts::AimOnRightJoystickDirection;

void AimStation::onTriggerEnter(Object& other) {
    if (!other.hasTag("Player")) return;
    Character* player = other.find<Character>();
    // A vehicle driven over the pad carries its driver's capsule with it.
    const auto* driver = other.find<Driver>();
    if (player == nullptr || (driver != nullptr && driver->drivenVehicle() != nullptr)) return;
    giveTo(*player);
}

void AimStation::giveTo(Character& player) {
    auto* pointer = player.object().find<AimOnMousePosition>();
    auto* stick = player.object().find<AimOnRightJoystickDirection>();
    const bool byPointer = aim == Aim::Pointer || aim == Aim::PointerSideView;
    const bool byStick = aim == Aim::Stick || aim == Aim::StickSideView;
    // Checked before anything is changed, so a player without the needed script keeps the old aim
    // and camera. Crosshair needs neither script and cannot fail here.
    if ((byPointer && pointer == nullptr) || (byStick && stick == nullptr)) {
        log().warning("AimStation on {}: the player {} has no {} aim script; give its rig one.",
                      object().name(), player.object().name(), byPointer ? "pointer" : "stick");
        return;
    }
    // Both scripts are set whatever the mode, so the one that is not wanted goes off; for
    // Crosshair both do.
    if (pointer != nullptr) {
        pointer->setEnabled(byPointer);
        pointer->TwoDimensional = aim == Aim::PointerSideView;
    }
    if (stick != nullptr) {
        stick->setEnabled(byStick);
        stick->SidescrollerAimMode = aim == Aim::StickSideView;
    }
    // A script that is switched off no longer writes the aim, so the last one it wrote would stay.
    player.aiming().lookAtPosition = Vec3{0};
    lookThrough(player);
    chosen.raise();
}

void AimStation::lookThrough(Character& player) {
    if (!view) return;
    Aiming& aiming = player.aiming();
    // Without the comparison, a player who already has this view would have it switched off and on
    // again.
    if (aiming.camera && aiming.camera.get() != view.get()) aiming.camera->object().setActive(false);
    view->object().setActive(true);
    aiming.camera = view;
    // The control and the stick script hold camera references of their own, which would otherwise
    // still point to the view just switched off.
    if (auto* control = player.object().find<PlayerControl>()) control->camera = view;
    if (auto* stick = player.object().find<AimOnRightJoystickDirection>()) stick->cameraController = view;
}

void AimStation::describe(Description<AimStation>& description) {
    description.field("aim", &AimStation::aim)
        .field("view", &AimStation::view)
        .field("chosen", &AimStation::chosen);
}

}  // namespace holdout
