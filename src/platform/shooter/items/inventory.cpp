/*
 * Collects the items below the character at creation and keeps at most one in hand. Changes of the
 * held item go through equip, which stows the old one, activates the new one and then raises
 * switched. Choosing at the start, stepping and replacing an unavailable item all pass over items
 * that are not available. Pick-ups within reach are kept in a separate list, which notice and
 * forget maintain.
 */
#include "platform/shooter/items/inventory.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/items/item.h"
#include "platform/shooter/items/pick_up.h"

namespace holdout {

void Inventory::onCreate() {
    character_ = object().find<Character>();
    items_ = object().getAllBelow<Item>();
    for (const Ref<Item>& item : items_) {
        // An item on the inventory's own object is spared, since deactivating it would switch off
        // the character as well.
        if (&item->object() != &object()) item->object().setActive(false);
    }
}

void Inventory::onStart() {
    // An item equipped before the start is kept.
    if (held_ || startItem < 0 || items_.empty()) return;
    const auto count = static_cast<int>(items_.size());
    const int first = std::min(startItem, count - 1);
    for (int offset = 0; offset < count; ++offset) {
        // The search wraps round: with 3 items and startItem 2 it tries 2, 0, 1. An index past the
        // end has been lowered to the last item.
        Item* candidate = items_[static_cast<std::size_t>((first + offset) % count)].get();
        if (candidate->isAvailable()) {
            equip(candidate);
            return;
        }
    }
}

void Inventory::onUpdate() {
    // An item locked or used up while in the hand is put away.
    if (held_ && !held_->isAvailable()) step(1);
}

Item* Inventory::held() const {
    return held_.get();
}

Item* Inventory::find(std::string_view displayName) const {
    for (const Ref<Item>& item : items_) {
        if (item->displayName == displayName) return item.get();
    }
    return nullptr;
}

void Inventory::equip(Item* item) {
    // Equipping the same item again neither replays the action nor raises switched.
    if (held_.get() == item) return;
    if (held_) {
        held_->stow();
        if (&held_->object() != &object()) held_->object().setActive(false);
    }
    // Assigned before switched is raised, so that listeners calling held get the new item.
    held_ = item;
    if (item != nullptr) {
        item->object().setActive(true);
        if (character_ && character_->animator() != nullptr) character_->animator()->setHold(item->hold);
        if (character_) character_->playAction("Equip", animation_layer::action);
    }
    switched.raise();
}

void Inventory::step(int direction) {
    const auto count = static_cast<int>(items_.size());
    if (count == 0) return;
    const auto current = std::find(items_.begin(), items_.end(), held_);
    // With an empty hand, -1 makes a step forward begin at index 0, and 0 makes a step back begin
    // at the last.
    const int start =
        current == items_.end() ? (direction > 0 ? -1 : 0) : static_cast<int>(current - items_.begin());
    // The last offset comes back to the current item, so if it alone is available it simply stays
    // in hand.
    for (int offset = 1; offset <= count; ++offset) {
        // The remainder of a negative number is negative in C++, hence the added count: with 3
        // items, one back from 0 gives -1, then 2.
        Item* candidate =
            items_[static_cast<std::size_t>(((start + direction * offset) % count + count) % count)].get();
        if (candidate->isAvailable()) {
            equip(candidate);
            return;
        }
    }
    equip(nullptr);
}

PickUp* Inventory::itemToPickUp() const {
    PickUp* nearest = nullptr;
    float best = 0;
    for (const Ref<PickUp>& pickUp : nearby_) {
        // Entries that are gone, not running or already taken may still be listed, so they are
        // filtered here.
        if (!pickUp || !pickUp->isRunning() || pickUp->isTaken()) continue;
        const float distance = glm::distance(pickUp->object().position(), object().position());
        if (nearest == nullptr || distance < best) {
            nearest = pickUp.get();
            best = distance;
        }
    }
    return nearest;
}

void Inventory::notice(PickUp& pickUp) {
    if (std::find(nearby_.begin(), nearby_.end(), Ref<PickUp>(pickUp)) == nearby_.end())
        nearby_.emplace_back(pickUp);
}

void Inventory::forget(const PickUp& pickUp) {
    // Clears out entries whose pick-up no longer exists along with the one that is leaving.
    std::erase_if(nearby_, [&](const Ref<PickUp>& each) { return !each || each.get() == &pickUp; });
}

void Inventory::describe(Description<Inventory>& description) {
    description.field("startItem", &Inventory::startItem)
        .field("switched", &Inventory::switched)
        .handler("equipNext", &Inventory::equipNext)
        .handler("equipPrevious", &Inventory::equipPrevious)
        .readOnly("held", [](Inventory& inventory) { return Ref<Item>(inventory.held()); });
}

}  // namespace holdout
