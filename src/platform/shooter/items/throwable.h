#pragma once

#include "platform/shooter/items/item.h"

namespace holdout {

/// A stack of things to throw, such as grenades.
class Throwable : public Item {
public:
    void use(const ItemInputs& /*inputs*/) override {}

    static void describe(Description<Throwable>& description);
};

}  // namespace holdout
