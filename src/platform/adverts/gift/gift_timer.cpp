#include "platform/adverts/gift/gift_timer.h"

#include <charconv>
#include <string>

#include "platform/store/store.h"

namespace holdout {
namespace {

/// Where the moment of a gift's last restart is saved, in ticks of universal time.
std::string_view keyOf(GiftId gift) {
    constexpr auto keys = std::to_array<std::string_view>({"GiftTimer.Reward_Gift"});
    return keys.at(static_cast<std::size_t>(gift));
}

}  // namespace

void GiftTimer::tap(GiftId gift) {
    const bool expired = remaining(gift) == WallClock::Ticks::zero();
    if (expired) restart(gift);
    listener_(gift, expired);
}

WallClock::Ticks GiftTimer::remaining(GiftId gift) {
    const std::string_view saved = store_.readText(keyOf(gift));
    WallClock::Ticks::rep count = 0;
    std::from_chars(saved.data(), saved.data() + saved.size(), count);
    const WallClock::TimePoint started{WallClock::Ticks(count)};

    const WallClock::TimePoint now = clock_.now();
    if (started <= now - period) return WallClock::Ticks::zero();
    if (started <= now) return started + period - now;
    // The clock was set back, which must not make the wait longer than one period.
    restart(gift);
    return period;
}

void GiftTimer::restart(GiftId gift) {
    store_.writeText(keyOf(gift), std::to_string(clock_.now().time_since_epoch().count()));
}

}  // namespace holdout
