#pragma once

#include "wardrobe/pattern/choice.h"
#include "wardrobe/pattern/series.h"

namespace holdout::outfits {

inline constexpr int count = 13;
// The last two outfits come in variants, and have a rig of their own in a level.
inline constexpr int pajama = 12;
inline constexpr int underwear = 13;

constexpr int hitPointsOf(int outfit) {
    if (outfit == 1) return 50;
    return outfit < pajama ? 150 : 300;
}

/// Every outfit in both skin tones, by toned number.
inline constexpr auto options = [] {
    std::array<Option, 2 * count> all;
    auto option = all.begin();
    for (int outfit = 1; outfit <= count; ++outfit) {
        *option++ = {.code = 10 * outfit + 1, .hitPoints = hitPointsOf(outfit)};
        *option++ = {.code = 10 * outfit + 2, .hitPoints = hitPointsOf(outfit)};
    }
    all.front().code = 0;  // What a fresh save holds.
    return all;
}();

inline constexpr Choice choice{.key = "Clothes", .options = options};

constexpr Series models(int firstOutfit = 1, int lastOutfit = count) {
    return inBothTones("Clothes{n:02}{tone}", firstOutfit, lastOutfit);
}

/// The variants of one outfit: a choice of its own, kept whatever outfit is worn.
struct Variants {
    Choice choice;
    Series handlers;
    Series marks;
    Series models;
};

inline constexpr Variants pajamas{
    .choice = {.key = "Pajama", .options = firstStoredAsZero<7>},
    .handlers = numbered("Pajama_{n}", 1, 7),
    .marks = numbered("Mark_Pajama_{n}", 1, 7),
    .models = numbered("Pajama{n:02}", 1, 7),
};

inline constexpr Variants underwearSets{
    .choice = {.key = "Underware", .options = firstStoredAsZero<15>},
    .handlers = numbered("Underware_{n}", 1, 15),
    .marks = numbered("Mark_Underware_{n}", 1, 15),
    .models = numbered("Underware{n:02}", 1, 15),
};

}  // namespace holdout::outfits
