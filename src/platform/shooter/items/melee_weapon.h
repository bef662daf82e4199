#pragma once

#include "platform/shooter/items/item.h"

namespace holdout {

/// A blade, a club or a pair of claws.
class MeleeWeapon : public Item {
public:
    float health = 100;  ///< Its condition, 0..100.

    void use(const ItemInputs& /*inputs*/) override {}

    static void describe(Description<MeleeWeapon>& description);
};

}  // namespace holdout
