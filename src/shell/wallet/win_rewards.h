#pragma once

#include "platform/scene/component.h"

namespace holdout {

/// A win panel's offer of coins for a rewarded video.
class WinVideoReward : public Component {
public:
    Ref<Object> Reward;  ///< The offer, withdrawn once it is paid.

    void ShowRewardVideo();
    void VideoCpmplete(bool completed);

    static void describe(Description<WinVideoReward>& description);

private:
    virtual void onPaid() = 0;
};

/// Pays for the video, then counts the win and plays the level again.
class Reward2000Coin : public WinVideoReward {
public:
    Ref<Object> off;
    Ref<Object> NextLevel;

    static void describe(Description<Reward2000Coin>& description);

private:
    void onPaid() override;
    Routine cooldownNextLevel();
};

/// Pays for the video and says so.
class RewardCoin_Win : public WinVideoReward {
public:
    Ref<Object> Get;

    static void describe(Description<RewardCoin_Win>& description);

private:
    void onPaid() override;
};

}  // namespace holdout
