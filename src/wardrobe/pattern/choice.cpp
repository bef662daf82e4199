/*
 * Translates the integer saved under a choice's key into the number of the matching option.
 */
#include "wardrobe/pattern/choice.h"

#include <algorithm>

#include "platform/store/store.h"

namespace holdout {

std::optional<int> Choice::stored(const Store& store, int& lastRead) const {
    lastRead = store.readInt(key);
    const auto match = std::ranges::find(options, lastRead, &Option::code);
    if (match == options.end()) return std::nullopt;
    // Outfit code 21 lies at index 2, and with firstNumber 1 that gives number 3.
    return firstNumber + static_cast<int>(match - options.begin());
}

}  // namespace holdout
