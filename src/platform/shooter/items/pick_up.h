#pragma once

#include <string>

#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace holdout {

class Character;

/// Something on the ground for the player, on a trigger volume: bullets for a gun, health, more of a
/// throwable, or an item to unlock. It is taken once, however many of the player's colliders enter it, and
/// then its object is removed.
class PickUp : public Component, public ContactListener {
public:
    std::string displayName;
    /// The display name of the inventory item that it refills or unlocks; empty for the held item.
    std::string item;
    int bullets = 0;       ///< For a gun.
    int quantity = 0;      ///< For a throwable.
    float health = 0;      ///< Hit points given back.
    bool unlocks = false;  ///< Makes the item usable.
    /// Taken only when the player holds the interaction for `holdSeconds`; otherwise by walking into it.
    bool byHand = false;
    float holdSeconds = 0.5F;
    Event pickedUp;

    bool isTaken() const { return taken_; }
    /// Gives its contents to the character. False if it was already taken.
    bool take(Character& character);

    static void describe(Description<PickUp>& description);

private:
    void onTriggerEnter(Object& other) override;
    void onTriggerExit(Object& other) override;

    bool taken_ = false;
};

}  // namespace holdout
