#pragma once

#include "platform/scene/component.h"

namespace holdout {

class Store;

/// The player's coins: one balance for the whole process, written through to the save, and its display.
class GobalCash : public Component {
public:
    static inline int TotalCash = 0;

    int CashValue = 0;
    Ref<Object> CashDisplay;

    /// Stops at the largest balance.
    static void credit(Store& store, int coins);
    /// Takes the price without asking whether the balance covers it: that rule is the shop's.
    static void spend(Store& store, int price) { credit(store, -price); }

    static void describe(Description<GobalCash>& description);

private:
    void onStart() override;
    void onUpdate() override;

    static void load(const Store& store);

    static inline bool isLoaded_ = false;
};

}  // namespace holdout
