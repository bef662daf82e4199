#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace holdout {

/// The calendar clock. It follows the system's, or is virtual and moves only when told to.
class WallClock {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, Ticks>;

    WallClock() = default;
    explicit WallClock(TimePoint virtualStart) : virtualNow_(virtualStart) {}

    TimePoint now() const;

    /// Local time in ticks of 100 ns since the start of year 1.
    std::uint64_t localTicks() const;

    /// Moves a virtual clock, in either direction. The system's clock moves by itself.
    void advance(std::chrono::duration<double> span);

private:
    std::optional<TimePoint> virtualNow_;
};

}  // namespace holdout
