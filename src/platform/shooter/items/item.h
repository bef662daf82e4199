#pragma once

#include <string>

#include "platform/animation/parameters.h"
#include "platform/scene/component.h"
#include "platform/shooter/items/item_inputs.h"

namespace holdout {

class Character;

/// Something a character can hold in its right hand. It has an object of its own below the character, which
/// the inventory switches on while it is held.
class Item : public Component {
public:
    std::string displayName;
    /// The inventory passes over a locked item. It may change at any time.
    bool unlocked = true;
    int quantity = 1;
    int maxQuantity = 1;
    /// Set on an item that is not aimed, such as a sword.
    bool blocksFireMode = false;
    HoldPose hold = HoldPose::Pistol;

    bool isAvailable() const { return unlocked && quantity > 0; }

    virtual void use(const ItemInputs& inputs) = 0;

    static void describe(Description<Item>& description);

protected:
    Item() = default;
};

}  // namespace holdout
