#pragma once

#include <string>

#include "platform/animation/parameters.h"
#include "platform/audio/sound.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/shooter/items/item_inputs.h"
#include "platform/ui/sprite.h"

namespace holdout {

class Character;

/// Something a character can hold in its right hand. It has an object of its own below the character, which
/// the inventory switches on while it is held.
class Item : public Component {
public:
    std::string displayName;
    Sprite icon;  ///< What the display shows for it.
    /// The inventory passes over a locked item. It may change at any time.
    bool unlocked = true;
    int quantity = 1;
    int maxQuantity = 1;
    /// Set on an item that is not aimed, such as a sword.
    bool blocksFireMode = false;
    HoldPose hold = HoldPose::Pistol;
    /// Played on an `AudioSource` of the item's object with each shot, throw or blow.
    Sound sound;
    /// Raised with each shot, throw or blow.
    Event used;

    bool isAvailable() const { return unlocked && quantity > 0; }

    /// Called every frame in which the item is held.
    virtual void use(const ItemInputs& inputs) = 0;
    /// Called when the item is put away.
    virtual void stow() {}

    static void describe(Description<Item>& description);

protected:
    Item() = default;

    void onCreate() override;
    /// Null for an item that nobody carries.
    Character* holder() const;
    /// Plays the sound and raises `used`.
    void announceUse() const;

private:
    Ref<Character> holder_;
};

}  // namespace holdout
