#pragma once

#include "platform/scene/template.h"
#include "platform/shooter/items/item.h"

namespace holdout {

/// A stack of things to throw, such as grenades. Each press throws one copy of `thrown`, which should carry a
/// rigid body and whatever makes it go off.
class Throwable : public Item {
public:
    Template thrown;
    float throwSpeed = 13;      ///< m/s along the aim.
    float lift = 3;             ///< m/s added upward.
    float throwSeconds = 0.9F;  ///< Game time from one throw to the next.

    void use(const ItemInputs& inputs) override;

    static void describe(Description<Throwable>& description);

private:
    double nextThrow_ = 0;
};

}  // namespace holdout
