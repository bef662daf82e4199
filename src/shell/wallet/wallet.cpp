/*
 * Keeps one static coin balance that all wallet components share, loads it from the store and
 * writes it back on each credit or spend. Every frame, a wallet copies that balance to its label.
 */
#include "shell/wallet/wallet.h"

#include "platform/scene/description.h"
#include "platform/store/store.h"
#include "platform/ui/label.h"

namespace holdout {
namespace {

constexpr std::string_view walletKey = "SavedCash";

}  // namespace

void GobalCash::credit(Store& store, int coins) {
    // A credit can come before any wallet has started, and must not replace the saved balance.
    if (!isLoaded_) load(store);
    // Spending arrives here as a negative amount, so the same line serves both directions.
    TotalCash = saturatingAdd(TotalCash, coins);
    store.writeInt(walletKey, TotalCash);
}

void GobalCash::load(const Store& store) {
    TotalCash = store.readInt(walletKey);
    isLoaded_ = true;
}

// Reads the store even if a credit has already loaded it; that credit was written through, so its
// coins are not lost.
void GobalCash::onStart() {
    load(service<Store>());
}

void GobalCash::onUpdate() {
    CashValue = TotalCash;
    CashDisplay->get<Label>()->setNumber(CashValue);
}

void GobalCash::describe(Description<GobalCash>& description) {
    description.staticField("TotalCash", TotalCash)
        .staticField("isLoaded", isLoaded_)
        .readOnly("CashValue", &GobalCash::CashValue)
        .field("CashDisplay", &GobalCash::CashDisplay);
}

}  // namespace holdout
