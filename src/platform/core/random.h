#pragma once

#include <cstdint>

namespace holdout {

/// A seeded generator whose draws are the same with every compiler and processor.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// `first` <= result < `end`; the range must not be empty.
    int integer(int first, int end);

    /// `low` <= result <= `high`.
    float real(float low, float high);

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace holdout
