/*
 * Remembers the cover volume the character has entered and toggles cover on Interact while inside
 * it. Taking cover crouches the character through its movement, and leaving stands it up again.
 * Walking out of the remembered volume ends cover before the volume is forgotten.
 */
#include "platform/shooter/cover/cover.h"

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/character/movement.h"
#include "platform/shooter/player/player_control.h"

namespace holdout {

Vec3 CoverTrigger::closestWallPoint(const Vec3& from) const {
    const Object& solid = wall ? *wall : object();
    // The nearest point needs a collider; an object without one is reduced to its position.
    if (const Collider* collider = solid.find<Collider>()) return collider->closestPoint(from);
    return solid.position();
}

void CoverTrigger::describe(Description<CoverTrigger>& description) {
    description.field("wall", &CoverTrigger::wall);
}

void CoverController::takeCover() {
    if (!trigger_ || covering_) return;
    covering_ = true;
    if (Character* character = object().find<Character>()) character->movement().setCrouched(true);
}

void CoverController::leaveCover() {
    // Without this check, walking out of a volume would stand up a character that had crouched
    // without taking cover.
    if (!covering_) return;
    covering_ = false;
    if (Character* character = object().find<Character>()) character->movement().setCrouched(false);
}

void CoverController::onUpdate() {
    const PlayerControl* control = object().find<PlayerControl>();
    // Only an object with a running PlayerControl answers the button; takeCover and leaveCover can
    // still be called directly.
    if (control == nullptr || !control->isRunning() || !service<Input>().pressed(Action::Interact)) return;
    if (covering_) {
        leaveCover();
    } else {
        takeCover();
    }
}

void CoverController::onTriggerEnter(Object& other) {
    // The volume entered last wins where two overlap.
    if (CoverTrigger* cover = other.find<CoverTrigger>()) trigger_ = cover;
}

void CoverController::onTriggerExit(Object& other) {
    // Exits from other volumes are ignored: after entering A, then B, leaving A keeps B and any
    // cover taken.
    if (trigger_ && &other == &trigger_->object()) {
        leaveCover();
        trigger_ = {};
    }
}

void CoverController::describe(Description<CoverController>& description) {
    description.field("automaticMode", &CoverController::automaticMode)
        .handler("takeCover", &CoverController::takeCover)
        .handler("leaveCover", &CoverController::leaveCover)
        .readOnly("isCovering", &CoverController::isCovering);
}

}  // namespace holdout
