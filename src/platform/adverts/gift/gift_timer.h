#pragma once

#include <array>
#include <chrono>
#include <string_view>

#include "platform/core/wall_clock.h"
#include "platform/scene/event.h"

namespace holdout {

class Store;

enum class GiftId { Reward_Gift };

constexpr auto namesOf(GiftId /*unused*/) {
    return std::to_array<std::string_view>({"Reward_Gift"});
}

/// The service behind the timed gift. The wait is kept in the save, so it runs on while the game is closed.
class GiftTimer {
public:
    static constexpr std::chrono::hours period{1};

    GiftTimer(Store& store, const WallClock& clock) : store_(store), clock_(clock) {}

    /// The one listener hears of every tap, with whether it found the time expired.
    void setClickListener(Callback<GiftId, bool> listener) { listener_ = std::move(listener); }

    /// The tap that finds the time expired starts it again.
    void tap(GiftId gift);
    /// Zero once it has expired, and for a new player.
    WallClock::Ticks remaining(GiftId gift);

private:
    void restart(GiftId gift);

    Store& store_;
    const WallClock& clock_;
    Callback<GiftId, bool> listener_;
};

}  // namespace holdout
