#pragma once

#include <string>
#include <string_view>

namespace holdout {

enum class SkinTone { W, B };

/// The number of an option that comes in both skin tones: 1 and 2 are the first item in W and B, 3 and 4
/// the second, and so on.
constexpr int tonedNumber(int item, SkinTone tone) {
    return 2 * item - (tone == SkinTone::W ? 1 : 0);
}

constexpr int itemOfToned(int number) {
    return (number + 1) / 2;
}

constexpr SkinTone toneOf(int number) {
    return number % 2 == 1 ? SkinTone::W : SkinTone::B;
}

/// A run of numbered names, such as "MarkHelmet0" to "MarkHelmet4".
struct Series {
    std::string_view pattern;  ///< A format that may use {n}, {tone} and {slot}.
    int first = 1;
    int last = 0;
    bool toned = false;     ///< Counts in toned numbers; {n} is then the item.
    std::string_view zero;  ///< The name of number 0 where the pattern does not give it.
    int slot = 0;

    constexpr bool has(int number) const { return number >= first && number <= last; }
    std::string nameOf(int number) const;
};

constexpr Series numbered(std::string_view pattern, int first, int last) {
    return {.pattern = pattern, .first = first, .last = last};
}

/// Both skin tones of each item, W before B.
constexpr Series inBothTones(std::string_view pattern, int firstItem, int lastItem) {
    return {.pattern = pattern,
            .first = tonedNumber(firstItem, SkinTone::W),
            .last = tonedNumber(lastItem, SkinTone::B),
            .toned = true};
}

}  // namespace holdout
