/*
 * Tells the time from the system or from a stored moment, and derives local ticks from either.
 */
#include "platform/core/wall_clock.h"

#include <ctime>

namespace holdout {

using namespace std::chrono;

WallClock::TimePoint WallClock::now() const {
    return virtualNow_ ? *virtualNow_ : time_point_cast<Ticks>(system_clock::now());
}

std::uint64_t WallClock::localTicks() const {
    const TimePoint moment = now();
    // `floor` rounds moments before 1970 down to their second, where a cast would round them up.
    const std::time_t calendarTime = floor<seconds>(moment).time_since_epoch().count();
    std::tm local{};
    localtime_r(&calendarTime, &local);

    constexpr sys_days yearOne = year(1) / January / 1;
    // An offset of one hour east adds 36,000,000,000 ticks.
    return static_cast<std::uint64_t>((moment + seconds(local.tm_gmtoff) - yearOne).count());
}

void WallClock::advance(duration<double> span) {
    if (virtualNow_) *virtualNow_ += round<Ticks>(span);
}

}  // namespace holdout
