/*
 * Credits coins through the pay buttons or directly and compares the saved balance, the static
 * `TotalCash` and the label. The balance lives both in the store and in that static, so a test
 * that writes the store does so before the game reads it.
 */
#include "shell/wallet/wallet.h"

#include <gmock/gmock.h>

#include <limits>

#include "platform/store/store.h"
#include "platform/ui/label.h"
#include "shell/wallet/coin_credits.h"
#include "support/game_test.h"

namespace holdout {
namespace {

using Wallet = GameTest;

TEST_F(Wallet, ACreditBeforeAnyWalletHasStartedAddsToTheSavedBalance) {
    store().writeInt("SavedCash", 500);
    load(R"(return { { name = "Pay", { "coin" } } })");
    frame();

    component<coin>("Pay").p250_coin();
    EXPECT_EQ(store().readInt("SavedCash"), 750);
    EXPECT_EQ(GobalCash::TotalCash, 750);
}

TEST_F(Wallet, ShowsAndStoresEveryCreditAtOnce) {
    load(R"(return {
        { name = "Pay", { "coin" } },
        { name = "Wallet", { "GobalCash", CashDisplay = "Coins" }, { name = "Coins", { "Label" } } },
    })");
    frame();
    component<coin>("Pay").p250_coin();
    component<coin>("Pay").p500_coin();
    frame();

    EXPECT_EQ(store().readInt("SavedCash"), 600) << "the 500-coin button pays 350";
    EXPECT_EQ(component<Label>("Coins").text(), "600");
}

TEST_F(Wallet, StopsAtTheLimitsOfItsNumber) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    // The first sum would overflow an int and has to stop at the largest value; -20 + 30 = 10
    // shows that a debt is settled normally.
    const struct {
        int saved;
        int change;
        int expected;
    } cases[] = {
        {most - 10, 100'000, most},
        {most, 1, most},
        {least + 5, -1000, least},
        {-20, 30, 10},
    };
    for (const auto& each : cases) {
        store().writeInt("SavedCash", each.saved);
        // Makes the next credit start from the balance just saved instead of the previous round's
        // total.
        restart();
        GobalCash::credit(store(), each.change);
        EXPECT_EQ(store().readInt("SavedCash"), each.expected) << each.saved << " + " << each.change;
    }
}

}  // namespace
}  // namespace holdout
