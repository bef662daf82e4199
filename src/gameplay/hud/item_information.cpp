/*
 * Copies the state of the player's held item to the display on each update. Every item gets its
 * icon, name and quantity first; the bar then depends on the kind of item: the magazine for a
 * firearm, health for a melee weapon, and the share of the full stack for the rest. Empty hands
 * have a display of their own.
 */
#include "gameplay/hud/item_information.h"

#include <fmt/format.h>

#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/items/firearm.h"
#include "platform/shooter/items/inventory.h"
#include "platform/shooter/items/melee_weapon.h"
#include "platform/shooter/player/player_lookup.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/vector_icon.h"

namespace holdout::Zavtor::InventorySystem::UI {
namespace {

constexpr float fullCondition = 100;

}  // namespace

// A whole of zero or less gives an empty bar instead of a division by zero.
float UIItemInformation::share(float part, float whole) {
    return whole > 0 ? part / whole : 0;
}

void UIItemInformation::onUpdate() {
    // The update that looks for the player ends there, so the display is filled from the next one
    // on.
    if (!Player) {
        Player = system<PlayerLookup>().player();
        return;
    }
    const Inventory* inventory = Player->inventory();
    if (inventory == nullptr) return;
    CurrentItem = inventory->held();
    if (!CurrentItem) {
        Icon->setSprite(EmptySprite);
        BulletLabel->setActive(false);
        ItemName->setText("Hand");
        ItemQuantity->setText("");
        // Empty hands show a full bar, not an empty one.
        ItemHealth->setFill(1);
        return;
    }
    showCommon(*CurrentItem);
    if (const auto* gun = dynamic_cast<const Firearm*>(CurrentItem.get())) {
        BulletLabel->setActive(true);
        BulletQuantity->setText(fmt::format("{}/{}", gun->bulletsInMagazine, gun->totalBullets));
        // Both counts become floats before dividing, since whole numbers would drop the fraction:
        // 12 of 30 fills 0.4 of the bar.
        ItemHealth->setFill(
            share(static_cast<float>(gun->bulletsInMagazine), static_cast<float>(gun->magazineSize)));
        return;
    }
    // Hides the bullet count that a firearm held earlier may have left showing.
    BulletLabel->setActive(false);
    ItemHealth->setFill(
        share(static_cast<float>(CurrentItem->quantity), static_cast<float>(CurrentItem->maxQuantity)));
    if (const auto* blade = dynamic_cast<const MeleeWeapon*>(CurrentItem.get())) {
        // Replaces the stack share set just above: a health of 75 fills 0.75 of the bar, whatever
        // the quantity.
        ItemHealth->setFill(blade->health / fullCondition);
    }
}

void UIItemInformation::showCommon(const Item& item) {
    Icon->setSprite(item.icon);
    ItemName->setText(item.displayName);
    ItemQuantity->setText(fmt::format("{}/{}", item.quantity, item.maxQuantity));
}

void UIItemInformation::describe(Description<UIItemInformation>& description) {
    description.field("CurrentItem", &UIItemInformation::CurrentItem)
        .field("Player", &UIItemInformation::Player)
        .field("EmptySprite", &UIItemInformation::EmptySprite)
        .field("Icon", &UIItemInformation::Icon)
        .field("ItemName", &UIItemInformation::ItemName)
        .field("ItemQuantity", &UIItemInformation::ItemQuantity)
        .field("BulletLabel", &UIItemInformation::BulletLabel)
        .field("BulletQuantity", &UIItemInformation::BulletQuantity)
        .field("ItemHealth", &UIItemInformation::ItemHealth);
}

}  // namespace holdout::Zavtor::InventorySystem::UI
