/*
 * Spells the name of one number in a series: 23 in "Clothes{n:02}{tone}" gives "Clothes12W".
 */
#include "wardrobe/pattern/series.h"

#include <fmt/core.h>

namespace holdout {

std::string Series::nameOf(int number) const {
    if (number == 0 && !zero.empty()) return std::string(zero);
    // A pattern may leave out some of these arguments; fmt ignores the unused ones.
    return fmt::format(fmt::runtime(pattern), fmt::arg("n", toned ? itemOfToned(number) : number),
                       fmt::arg("tone", toneOf(number) == SkinTone::W ? 'W' : 'B'), fmt::arg("slot", slot));
}

}  // namespace holdout
