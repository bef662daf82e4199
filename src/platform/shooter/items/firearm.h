#pragma once

#include "platform/shooter/items/item.h"

namespace holdout {

/// A gun with a magazine.
class Firearm : public Item {
public:
    int magazineSize = 12;
    int bulletsInMagazine = 0;
    int totalBullets = 0;  ///< Carried besides the magazine.

    void use(const ItemInputs& /*inputs*/) override {}

    static void describe(Description<Firearm>& description);
};

}  // namespace holdout
