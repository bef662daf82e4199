/*
 * Chooses, on each update, what the single shared prompt says and where it stands. Cover is tried
 * first, then a vehicle, then an item; a step that returns true has claimed the prompt and ends
 * the update. The pick-up step comes last and also hides the prompt when there is no item, so it
 * must run whenever the others decline.
 */
#include "gameplay/hud/interact_messages.h"

#include "gameplay/vehicles/drive_vehicles.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/cover/cover.h"
#include "platform/shooter/items/inventory.h"
#include "platform/shooter/items/pick_up.h"
#include "platform/shooter/player/player_lookup.h"
#include "platform/ui/label.h"

namespace holdout::Zavtor::UI {
namespace {

constexpr float halfHeight = 0.5F;

// Screen offsets are kept as Vec3 fields, but only x and y are used.
Vec2 onScreen(const Vec3& offset) {
    return {offset.x, offset.y};
}

}  // namespace

void UIInteractMessages::onStart() {
    findPlayer();
}

void UIInteractMessages::findPlayer() {
    player_ = system<PlayerLookup>().player();
    // A PlayerCover that is already set is kept; the player's own is looked up only to fill a gap.
    if (player_ && !PlayerCover) PlayerCover = player_->object().find<CoverController>();
}

void UIInteractMessages::onUpdate() {
    // Tried again on each update until a player turns up, so the display may start before the
    // player exists.
    if (!player_) findPlayer();
    if (!player_) {
        PickUpMessageObject->setActive(false);
        return;
    }
    if (showCover()) return;
    // Tested after cover, so a player without an inventory can still be offered cover. With no
    // cover to offer, the prompt is hidden and this object switches itself off.
    if (player_->inventory() == nullptr) {
        PickUpMessageObject->setActive(false);
        object().setActive(false);
        return;
    }
    if (showVehicle()) return;
    showPickUp();
}

bool UIInteractMessages::showCover() {
    if (!PlayerCover) return false;
    const CoverTrigger* trigger = PlayerCover->currentTrigger();
    // Hiding the prompt here does not claim it: the false result lets a vehicle or an item show it
    // again in the same update.
    if (trigger == nullptr || PlayerCover->isCovering() || PlayerCover->automaticMode) {
        PickUpMessageObject->setActive(false);
        return false;
    }
    const Object& coverer = PlayerCover->object();
    const Vec3 wall = trigger->closestWallPoint(coverer.position());
    // Raises the nearest wall point by half the trigger's height along the character's up
    // direction: a height of 2 puts the prompt 1 above it.
    show(wall + coverer.up() * trigger->height() * halfHeight, VehicleOffset, CoverLabelText);
    return true;
}

bool UIInteractMessages::showVehicle() {
    // Offered only where a press of Interact would work: a player running past a car is not yet slow enough.
    const auto* driving = player_->object().find<ActionScripts::DriveVehicles>();
    if (driving == nullptr || !driving->wouldEnterOnInteract()) return false;
    // NearestVehicle is used without a check, so wouldEnterOnInteract must be true only while one
    // is set.
    show(driving->NearestVehicle->object().position(), VehicleOffset, VehicleEnterLabelText);
    return true;
}

void UIInteractMessages::showPickUp() {
    const PickUp* item = player_->inventory()->itemToPickUp();
    PickUpMessageObject->setActive(item != nullptr);
    if (item == nullptr) return;
    if (PickUpMessageObject->isShown() && SetMessagePositionToItemPosition) {
        if (auto* prompt = PickUpMessageObject->find<Widget>()) {
            prompt->placeAtWorldPoint(item->object().position(), onScreen(Offset));
        }
    }
    // The name is joined on directly, so the label text needs its trailing space: an item called
    // Rifle gives "[HOLD] TO PICK UP Rifle".
    if (ShowItemNameOnText && WarningText) WarningText->setText(PickUpLabelText + item->displayName);
}

void UIInteractMessages::show(const Vec3& point, const Vec3& offset, const std::string& text) {
    PickUpMessageObject->setActive(true);
    if (auto* prompt = PickUpMessageObject->find<Widget>())
        prompt->placeAtWorldPoint(point, onScreen(offset));
    if (WarningText) WarningText->setText(text);
}

void UIInteractMessages::describe(Description<UIInteractMessages>& description) {
    description.field("PickUpMessageObject", &UIInteractMessages::PickUpMessageObject)
        .field("SetMessagePositionToItemPosition", &UIInteractMessages::SetMessagePositionToItemPosition)
        .field("Offset", &UIInteractMessages::Offset)
        .field("ShowItemNameOnText", &UIInteractMessages::ShowItemNameOnText)
        .field("WarningText", &UIInteractMessages::WarningText)
        .field("PickUpLabelText", &UIInteractMessages::PickUpLabelText)
        .field("VehicleEnterLabelText", &UIInteractMessages::VehicleEnterLabelText)
        .field("VehicleOffset", &UIInteractMessages::VehicleOffset)
        .field("CoverLabelText", &UIInteractMessages::CoverLabelText)
        .field("PlayerCover", &UIInteractMessages::PlayerCover);
}

}  // namespace holdout::Zavtor::UI
