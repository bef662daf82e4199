/*
 * Turns the player's input into orders for the character, once a frame. onUpdate() first stops a
 * character that is dead or driving and reads no input for it; otherwise it steers, then handles
 * aim and items, then counts how long the interaction is held for a pick-up. The inventory says
 * which pick-up is meant, and the pick-up itself decides whether it can still be taken.
 */
#include "platform/shooter/player/player_control.h"

#include "platform/animation/parameters.h"
#include "platform/input/input.h"
#include "platform/scene/description.h"
#include "platform/shooter/camera/camera_controller.h"
#include "platform/shooter/character/aiming.h"
#include "platform/shooter/character/body_movement.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/character/driver.h"
#include "platform/shooter/items/inventory.h"
#include "platform/shooter/items/pick_up.h"

namespace holdout {

void PlayerControl::onCreate() {
    character_ = object().find<Character>();
}

// No input is read while this is off, so the last move and the zoom are withdrawn here rather than
// left standing.
void PlayerControl::onDisable() {
    character_->movement().stop();
    character_->aiming().isZoomed = false;
}

void PlayerControl::onUpdate() {
    // Looked for again each frame while unset, so a camera that appears later is still found.
    if (!camera) camera = scene().first<CameraController>();
    if (character_->isDead()) {
        character_->movement().stop();
        return;
    }
    // Asked afresh every frame, so that nothing has to announce an exit.
    if (const auto* driver = object().find<Driver>();
        driver != nullptr && driver->drivenVehicle() != nullptr) {
        character_->movement().stop();
        return;
    }
    steer(camera.get());
    handle();
    pickUp();
}

void PlayerControl::steer(const CameraController* view) {
    const Input& input = service<Input>();
    const Vec2 stick = input.value(Action::Move);
    // The stick is read in the view's own upright, which turns with the character on a slanted gravity.
    const Vec3 direction =
        view != nullptr ? view->upright() * rotationAbout(worldUp, view->yaw()) * Vec3{stick.x, 0, stick.y}
                        : object().rotation() * Vec3{stick.x, 0, stick.y};
    Movement& movement = character_->movement();
    movement.move(direction, input.held(Action::Run));
    // Only a `BodyMovement` can jump and roll; with another kind of movement those buttons do
    // nothing.
    if (auto* body = dynamic_cast<BodyMovement*>(&movement)) {
        if (input.pressed(Action::Jump)) body->jump();
        if (input.pressed(Action::Roll)) body->roll();
    }
}

void PlayerControl::handle() {
    const Input& input = service<Input>();
    Aiming& aiming = character_->aiming();
    aiming.isZoomed = input.held(Action::Aim);
    if (aiming.isZoomed) aiming.enterFiringMode();
    if (Inventory* inventory = character_->inventory()) {
        if (input.pressed(Action::NextItem)) inventory->equipNext();
        if (input.pressed(Action::PreviousItem)) inventory->equipPrevious();
    }
    // `melee` can stay false, since a melee weapon's use() takes the fire button as a request for
    // a blow.
    character_->useItems({.shootHeld = input.held(Action::Fire),
                          .shootPressed = input.pressed(Action::Fire),
                          .reload = input.pressed(Action::Reload),
                          .aimHeld = input.held(Action::Aim),
                          .aimPressed = input.pressed(Action::Aim),
                          .melee = false});
}

void PlayerControl::pickUp() {
    Inventory* inventory = character_->inventory();
    PickUp* nearest = inventory != nullptr ? inventory->itemToPickUp() : nullptr;
    // Letting go, or having nothing in reach, starts the count over: the hold must be unbroken.
    if (nearest == nullptr || !service<Input>().held(Action::Interact)) {
        interactHeld_ = 0;
        return;
    }
    interactHeld_ += time().delta();
    // At 60 frames a second, a `holdSeconds` of 0.5 takes about 30 frames.
    if (interactHeld_ < nearest->holdSeconds) return;
    interactHeld_ = 0;
    if (nearest->take(*character_)) character_->playAction("PickUp", animation_layer::action);
}

// A character without a `PlayerControl` is not in control either, so this may be asked of any
// character.
bool PlayerControl::isInControl(const Character& player) {
    const auto* control = player.object().find<PlayerControl>();
    return !player.isDead() && control != nullptr && control->isEnabled();
}

void PlayerControl::describe(Description<PlayerControl>& description) {
    description.field("camera", &PlayerControl::camera).handler("setEnabled", &Component::setEnabled);
}

}  // namespace holdout
