#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace holdout {

class Character;
class Item;
class PickUp;

/// The items below a character, the one it holds, and the pick-ups near it that have to be taken by hand.
class Inventory : public Component {
public:
    /// Index among the items of the one held at the start; -1 for an empty hand. A locked one is passed over.
    int startItem = 0;
    /// Raised whenever the held item changes.
    Event switched;

    const std::vector<Ref<Item>>& items() const { return items_; }
    /// Null for an empty hand.
    Item* held() const;
    /// The nearest pick-up within reach that has to be taken by hand, or null.
    PickUp* itemToPickUp() const;
    /// The item of that display name, or null.
    Item* find(std::string_view displayName) const;

    /// Null empties the hand.
    void equip(Item* item);
    void equipNext() { step(1); }
    void equipPrevious() { step(-1); }

    /// A pick-up announces itself as it comes within reach, and again as it leaves.
    void notice(PickUp& pickUp);
    void forget(const PickUp& pickUp);

    static void describe(Description<Inventory>& description);

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void step(int direction);

    Ref<Character> character_;
    std::vector<Ref<Item>> items_;
    std::vector<Ref<PickUp>> nearby_;
    Ref<Item> held_;
};

}  // namespace holdout
