#pragma once

#include "platform/adverts/gift/gift_timer.h"
#include "platform/audio/audio_source.h"

namespace holdout {

/// The timed gift: once its time has expired, a tap plays a rewarded video that pays coins.
class Reward_Gift_Timer : public Component {
public:
    Ref<Object> UI_Reward;
    Sound CoinSound;
    Ref<AudioSource> audioSource;

    void RewardButtonClicked(GiftId buttonId, bool timeExpired);
    void VideoCpmplete(bool completed);

    static void describe(Description<Reward_Gift_Timer>& description);

private:
    void onStart() override;
};

}  // namespace holdout
