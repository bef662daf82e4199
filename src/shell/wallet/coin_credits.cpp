/*
 * Pays fixed sums of coins into the shared wallet, from button handlers, from the start of a win
 * object and from a kill. Each payment goes through GobalCash::credit, which also saves the new
 * balance, so nothing here has to store anything.
 */
#include "shell/wallet/coin_credits.h"

#include "platform/audio/audio_clip.h"
#include "platform/scene/description.h"
#include "platform/store/store.h"
#include "shell/wallet/wallet.h"

namespace holdout {
namespace {

constexpr int coinsForWin = 500;
constexpr int coinsForKill = 10;

}  // namespace

void coin::p250_coin() {
    GobalCash::credit(service<Store>(), 250);
}

void coin::p500_coin() {
    GobalCash::credit(service<Store>(), 350);
}

void coin::p100000_coin() {
    GobalCash::credit(service<Store>(), 100'000);
}

void coin::describe(Description<coin>& description) {
    description.handler("p250_coin", &coin::p250_coin)
        .handler("p500_coin", &coin::p500_coin)
        .handler("p100000_coin", &coin::p100000_coin);
}

void Coin_Win::onStart() {
    GobalCash::credit(service<Store>(), coinsForWin);
}

// Needs onStart to have run first, since that is where the audio source is fetched. The coins are
// saved before the sound is played.
void Enemy10Coin::GetCoin10() {
    GobalCash::credit(service<Store>(), coinsForKill);
    audioSource->playOnce(Get);
}

void Enemy10Coin::describe(Description<Enemy10Coin>& description) {
    description.field("Get", &Enemy10Coin::Get)
        .field("audioSource", &Enemy10Coin::audioSource)
        .handler("GetCoin10", &Enemy10Coin::GetCoin10);
}

}  // namespace holdout
