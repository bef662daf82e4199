#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace holdout {

class Store;

/// One thing that can be chosen: how the save spells it, and what it adds to the menu's totals.
struct Option {
    int code = 0;
    int hitPoints = 0;
    int armorPoints = 0;
};

/// A key of the save and its options, which are numbered as their objects and handlers are.
struct Choice {
    std::string_view key;
    int firstNumber = 1;  ///< 0 where the first option is to wear nothing.
    std::span<const Option> options;

    const Option& option(int number) const { return options[static_cast<std::size_t>(number - firstNumber)]; }

    /// The number of the stored option, or nothing for a value that no option has. Either way the value
    /// is left in `lastRead`.
    std::optional<int> stored(const Store& store, int& lastRead) const;
};

/// Options stored as their numbers, but the first as 0, so that it is what a fresh save holds.
template <std::size_t Count>
constexpr std::array<Option, Count> firstStoredAsZero = [] {
    std::array<Option, Count> options;
    for (std::size_t i = 1; i < Count; ++i) options[i].code = static_cast<int>(i + 1);
    return options;
}();

}  // namespace holdout
