/*
 * Hands the contents of a pick-up to the player. Entering the trigger takes it at once or, if it
 * is `byHand`, makes the inventory notice it; player control then calls take() when the button has
 * been held long enough. Leaving the trigger or taking it makes the inventory forget it.
 */
#include "platform/shooter/items/pick_up.h"

#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/items/firearm.h"
#include "platform/shooter/items/inventory.h"
#include "platform/shooter/player/player_lookup.h"

namespace holdout {
namespace {

Character* playerIn(const Object& other) {
    Character* character = other.findInParents<Character>();
    return character != nullptr && character->object().hasTag(playerTag) && !character->isDead() ? character
                                                                                                 : nullptr;
}

}  // namespace

void PickUp::onTriggerEnter(Object& other) {
    Character* player = playerIn(other);
    if (player == nullptr) return;
    if (!byHand) {
        take(*player);
    } else if (Inventory* inventory = player->inventory()) {
        inventory->notice(*this);
    }
}

// Neither the tag nor life is checked here, unlike on entry: a player who died inside the trigger
// must still have the pick-up forgotten.
void PickUp::onTriggerExit(Object& other) {
    const Character* character = other.findInParents<Character>();
    if (character != nullptr && character->inventory() != nullptr) character->inventory()->forget(*this);
}

bool PickUp::take(Character& character) {
    if (taken_) return false;
    // Set before anything is given, so that a further collider or call finds it taken and gets
    // nothing.
    taken_ = true;
    if (health > 0) character.health().heal(health);
    if (Inventory* inventory = character.inventory()) {
        Item* target = item.empty() ? inventory->held() : inventory->find(item);
        if (target != nullptr) {
            if (unlocks) target->unlocked = true;
            if (auto* gun = dynamic_cast<Firearm*>(target)) gun->addBullets(bullets);
            // With 3 in stock, 2 picked up and a maximum of 4, min(5, 4) leaves 4. A maximum below
            // 1 counts as 1.
            if (quantity > 0)
                target->quantity = std::min(target->quantity + quantity, std::max(target->maxQuantity, 1));
        }
        // Done before the object is destroyed, so that the inventory does not go on offering it.
        inventory->forget(*this);
    }
    pickedUp.raise();
    object().destroy();
    return true;
}

void PickUp::describe(Description<PickUp>& description) {
    description.field("displayName", &PickUp::displayName)
        .field("item", &PickUp::item)
        .field("bullets", &PickUp::bullets)
        .field("quantity", &PickUp::quantity)
        .field("health", &PickUp::health)
        .field("unlocks", &PickUp::unlocks)
        .field("byHand", &PickUp::byHand)
        .field("holdSeconds", &PickUp::holdSeconds)
        .field("pickedUp", &PickUp::pickedUp)
        .readOnly("isTaken", &PickUp::isTaken);
}

}  // namespace holdout
