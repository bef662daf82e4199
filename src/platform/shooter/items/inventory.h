#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace holdout {

class Item;
class PickUp;

/// The items below a character, the one it holds, and the one on the ground that it could pick up.
class Inventory : public Component {
public:
    const std::vector<Ref<Item>>& items() const { return items_; }
    /// Null for an empty hand.
    Item* held() const;
    /// The nearest pick-up within reach that has to be taken by hand, or null. It has a `displayName`.
    PickUp* itemToPickUp() const;

    /// Null empties the hand.
    void equip(Item* item);
    void equipNext();
    void equipPrevious();

    static void describe(Description<Inventory>& description);

private:
    std::vector<Ref<Item>> items_;
};

}  // namespace holdout
