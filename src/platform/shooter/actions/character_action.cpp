/*
 * Finds the character on the action's own object once, at creation, and reaches its animator,
 * body, collider and camera through that reference.
 */
#include "platform/shooter/actions/character_action.h"

#include "platform/shooter/camera/camera_controller.h"
#include "platform/shooter/character/aiming.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/player/player_control.h"

namespace holdout {

void CharacterAction::onCreate() {
    character_ = object().find<Character>();
}

// Needs a character on the object; `hasCharacter` tells whether there is one.
Character& CharacterAction::character() const {
    return *character_;
}

Animator* CharacterAction::animator() const {
    return character_->animator();
}

RigidBody* CharacterAction::body() const {
    return character_->body();
}

Collider* CharacterAction::collider() const {
    return character_->collider();
}

// The camera set on the character's aiming wins over the first one in the scene.
CameraController* CharacterAction::cameraController() const {
    CameraController* own = character_->aiming().camera.get();
    return own != nullptr ? own : scene().first<CameraController>().get();
}

// A character without a `PlayerControl` takes no input. `character_` is tested before it is asked
// whether it is dead.
bool CharacterAction::acceptsInput() const {
    const PlayerControl* control = object().find<PlayerControl>();
    return !time().isFrozen() && character_ && !character_->isDead() && control != nullptr &&
           control->isRunning();
}

}  // namespace holdout
