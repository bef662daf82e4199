/*
 * Gives owned weapons their unlocked look and raises the static flags that some of them have. One
 * table links a weapon's stem to its flag, and both the restoring and the description of the
 * fields go through it.
 */
#include "shell/restorers/weapon_restorer.h"

#include "platform/scene/description.h"

namespace holdout {
namespace {

struct OwnedFlag {
    std::string_view stem;
    // A reference to the static member itself, so writing through the constant table changes the
    // class's flag.
    int& flag;
};

constexpr auto ownedFlags = std::to_array<OwnedFlag>({
    {"Ump", UnlockObject_Gun::UmpType},
    {"Sniper", UnlockObject_Gun::SniperType},
    {"M4", UnlockObject_Gun::M4Type},
    {"Granade", UnlockObject_Gun::GranadeType},
    {"Minigun", UnlockObject_Gun::MinigunType},
});

}  // namespace

void UnlockObject_Gun::showOwned(const Exhibit& weapon) {
    weapon.model->setActive(true);
    weapon.lockOverlay->setActive(false);
    weapon.buyPanel->setActive(false);
    // A weapon whose stem is not in the table still gets its look, but raises no flag.
    for (const OwnedFlag& owned : ownedFlags) {
        if (owned.stem == weapon.item.stem) owned.flag = 1;
    }
}

void UnlockObject_Gun::describe(Description<UnlockObject_Gun>& description) {
    description.staticField("instance", instance).handler("Update_Weapon", &UnlockObject_Gun::Update_Weapon);
    for (const OwnedFlag& owned : ownedFlags) {
        // The stem "Ump" publishes its flag as "UmpType".
        description.staticField(std::string(owned.stem) + "Type", owned.flag);
    }
    describeParts(description.as<Showcase>(), Family::Weapon,
                  {Part::Model, Part::LockOverlay, Part::BuyPanel});
}

}  // namespace holdout
