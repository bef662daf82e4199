#pragma once

#include "shell/restorers/restorer.h"

namespace holdout {

/// The restorer of the weapons, which also tells the levels which guns the player owns.
class UnlockObject_Gun final : public Restorer {
public:
    static inline Ref<UnlockObject_Gun> instance;

    // 1 once the weapon has been found owned in this process; never lowered. Melee weapons have no flag,
    // since a level takes the one that was chosen.
    static inline int UmpType = 0;
    static inline int SniperType = 0;
    static inline int M4Type = 0;
    static inline int GranadeType = 0;
    static inline int MinigunType = 0;

    UnlockObject_Gun() : Restorer(Family::Weapon) {}

    void Update_Weapon() { restore(); }

    static void describe(Description<UnlockObject_Gun>& description);

private:
    void onCreate() override { instance = this; }
    void showOwned(const Exhibit& weapon) override;
};

}  // namespace holdout
