#pragma once

#include "platform/adverts/gift/gift_timer.h"
#include "platform/ui/label.h"

namespace holdout {

/// The face of a timed gift: shows the time left, and hands taps to the `GiftTimer`.
class GiftButton : public Component {
public:
    GiftId gift = GiftId::Reward_Gift;
    Ref<Label> timeLeft;    ///< Minutes and seconds; hidden once the gift is ready.
    Ref<Object> whenReady;  ///< Shown in its place.

    void tap() { service<GiftTimer>().tap(gift); }

    static void describe(Description<GiftButton>& description);

private:
    void onUpdate() override;

    std::chrono::seconds shown_{0};
};

}  // namespace holdout
