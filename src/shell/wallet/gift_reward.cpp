/*
 * Connects a timed gift button to a rewarded video and the wallet. The gift timer reports a click
 * together with whether the wait is over; an expired wait starts a video, and an unexpired one
 * just logs the time left. Coins are paid later, when the advert service calls back with a
 * completed video.
 */
#include "shell/wallet/gift_reward.h"

#include "platform/adverts/adverts.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/description.h"
#include "platform/store/store.h"
#include "shell/wallet/wallet.h"

namespace holdout {
namespace {

constexpr int coinsForGift = 1000;

/// "hh:mm:ss", and seven decimals unless the seconds are whole.
std::string timeSpanText(WallClock::Ticks span) {
    // Hours are printed without a day part, so a span of 24 hours or more would be misleading;
    // this stops the build if the period grows that far.
    static_assert(GiftTimer::period < std::chrono::days(1), "a longer wait needs its days in front");
    const std::chrono::hh_mm_ss parts(span);
    // One hour, two minutes and 3.5 seconds gives "01:02:03" here, and the 5,000,000 ticks left
    // over make it "01:02:03.5000000".
    const std::string whole = fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(),
                                          parts.seconds().count());
    return parts.subseconds().count() == 0 ? whole
                                           : fmt::format("{}.{:07}", whole, parts.subseconds().count());
}

}  // namespace

void Reward_Gift_Timer::onStart() {
    audioSource = object().get<AudioSource>();
    service<GiftTimer>().setClickListener({*this, &Reward_Gift_Timer::RewardButtonClicked});
}

void Reward_Gift_Timer::RewardButtonClicked(GiftId buttonId, bool timeExpired) {
    const std::string_view name = namesOf(buttonId).at(static_cast<std::size_t>(buttonId));
    log().info("{} Clicked -> Time Expired: {}", name, timeExpired ? "True" : "False");
    if (timeExpired) {
        log().info("Reward_Gift");
        service<Adverts>().showRewarded({*this, &Reward_Gift_Timer::VideoCpmplete});
    } else {
        log().info("Wait{}", timeSpanText(service<GiftTimer>().remaining(buttonId)));
    }
}

// A video that was not completed leaves the balance and the panel as they were.
void Reward_Gift_Timer::VideoCpmplete(bool completed) {
    if (!completed) return;
    GobalCash::credit(service<Store>(), coinsForGift);
    UI_Reward->setActive(false);
    audioSource->playOnce(CoinSound);
}

void Reward_Gift_Timer::describe(Description<Reward_Gift_Timer>& description) {
    description.field("UI_Reward", &Reward_Gift_Timer::UI_Reward)
        .field("CoinSound", &Reward_Gift_Timer::CoinSound)
        .field("audioSource", &Reward_Gift_Timer::audioSource)
        .handler("RewardButtonClicked", &Reward_Gift_Timer::RewardButtonClicked)
        .handler("VideoCpmplete", &Reward_Gift_Timer::VideoCpmplete);
}

}  // namespace holdout
