#pragma once

#include "platform/scene/component.h"

namespace holdout {
class Firearm;
class MeleeWeapon;
class Throwable;
}  // namespace holdout

namespace holdout::Zavtor::WeaponSystem {

/// Decides what the player may draw in a level: the guns and the grenade that the menu found owned, and the
/// chosen melee weapon.
class Choice_Weapon : public Component {
public:
    Ref<Firearm> Ump;
    Ref<Firearm> Sniper;
    Ref<Firearm> M4;
    Ref<Throwable> Granade;
    Ref<MeleeWeapon> Katana1;
    Ref<MeleeWeapon> Katana2;
    Ref<MeleeWeapon> Basball;
    Ref<Firearm> Minigun;

    // What was read for each weapon. The pistol is free, so nothing is read for it.
    int PistolaImport = 0;
    int UmpImport = 0;
    int SniperImport = 0;
    int M4Import = 0;
    int GranadeImport = 0;
    int KatanaImport = 0;
    int MinigunImport = 0;

    static void describe(Description<Choice_Weapon>& description);

private:
    void onStart() override;
    void unlockChosenMeleeWeapon();
};

}  // namespace holdout::Zavtor::WeaponSystem
