/*
 * Carries the menu's weapon ownership over to the player's items when the component starts. Guns
 * and the grenade follow separate ownership flags held by UnlockObject_Gun, whereas the three
 * melee weapons follow one stored number, so at most one of them is unlocked by it. The values
 * read are kept in the Import fields, which scenes see as read-only.
 */
#include "wardrobe/hand_off/weapon_hand_off.h"

#include "platform/scene/description.h"
#include "platform/shooter/items/firearm.h"
#include "platform/shooter/items/melee_weapon.h"
#include "platform/shooter/items/throwable.h"
#include "platform/store/store.h"
#include "shell/restorers/weapon_restorer.h"

namespace holdout::Zavtor::WeaponSystem {
namespace {

// A flag of 1 unlocks the item and 0 locks it, even if the scene had it unlocked. Any other value
// leaves the item as the scene set it, but is still recorded in lastRead.
void unlockIfOwned(const Ref<Item>& item, int ownedFlag, int& lastRead) {
    lastRead = ownedFlag;
    if (ownedFlag == 0 || ownedFlag == 1) item->unlocked = ownedFlag == 1;
}

}  // namespace

// The flags are read once, so UnlockObject_Gun must have filled them before this runs.
void Choice_Weapon::onStart() {
    unlockIfOwned(Ump, UnlockObject_Gun::UmpType, UmpImport);
    unlockIfOwned(Sniper, UnlockObject_Gun::SniperType, SniperImport);
    unlockIfOwned(M4, UnlockObject_Gun::M4Type, M4Import);
    unlockIfOwned(Granade, UnlockObject_Gun::GranadeType, GranadeImport);
    unlockChosenMeleeWeapon();
    unlockIfOwned(Minigun, UnlockObject_Gun::MinigunType, MinigunImport);
}

void Choice_Weapon::unlockChosenMeleeWeapon() {
    KatanaImport = service<Store>().readInt("Katana");
    // A number outside 1 to 3 names no melee weapon, and all three keep the state that the scene
    // gave them.
    if (KatanaImport < 1 || KatanaImport > 3) return;
    // All three are written, not just the chosen one, so that the others are locked: 2 unlocks
    // Katana2 and locks Katana1 and Basball.
    Katana1->unlocked = KatanaImport == 1;
    Katana2->unlocked = KatanaImport == 2;
    Basball->unlocked = KatanaImport == 3;
}

void Choice_Weapon::describe(Description<Choice_Weapon>& description) {
    description.field("Ump", &Choice_Weapon::Ump)
        .field("Sniper", &Choice_Weapon::Sniper)
        .field("M4", &Choice_Weapon::M4)
        .field("Granade", &Choice_Weapon::Granade)
        .field("Katana1", &Choice_Weapon::Katana1)
        .field("Katana2", &Choice_Weapon::Katana2)
        .field("Basball", &Choice_Weapon::Basball)
        .field("Minigun", &Choice_Weapon::Minigun)
        .readOnly("PistolaImport", &Choice_Weapon::PistolaImport)
        .readOnly("UmpImport", &Choice_Weapon::UmpImport)
        .readOnly("SniperImport", &Choice_Weapon::SniperImport)
        .readOnly("M4Import", &Choice_Weapon::M4Import)
        .readOnly("GranadeImport", &Choice_Weapon::GranadeImport)
        .readOnly("KatanaImport", &Choice_Weapon::KatanaImport)
        .readOnly("MinigunImport", &Choice_Weapon::MinigunImport);
}

}  // namespace holdout::Zavtor::WeaponSystem
