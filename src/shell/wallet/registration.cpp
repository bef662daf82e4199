/*
 * Binds each wallet and reward component to the name that scenes use for it. WinVideoReward is
 * absent because it is abstract; its two concrete subclasses are added instead.
 */
#include "shell/wallet/registration.h"

#include "platform/scene/registry.h"
#include "shell/wallet/coin_credits.h"
#include "shell/wallet/gift_reward.h"
#include "shell/wallet/wallet.h"
#include "shell/wallet/win_rewards.h"

namespace holdout {

void registerWalletComponents(Registry& registry) {
    registry.add<GobalCash>("GobalCash");
    registry.add<coin>("coin");
    registry.add<Coin_Win>("Coin_Win");
    registry.add<Enemy10Coin>("Enemy10Coin");
    registry.add<Reward2000Coin>("Reward2000Coin");
    registry.add<RewardCoin_Win>("RewardCoin_Win");
    registry.add<Reward_Gift_Timer>("Reward_Gift_Timer");
}

}  // namespace holdout
