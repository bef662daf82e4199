#pragma once

#include "wardrobe/pattern/choice.h"
#include "wardrobe/pattern/series.h"

namespace holdout {

/// A part of the character that wears one option at a time, and the names that scenes know it by.
struct Slot {
    Choice choice;
    Series handlers;  ///< The select buttons.
    Series marks;     ///< Tell the chosen option in the slot's tab.
    Series models;    ///< What the character wears, in the menu and in a level.
    Series displays;  ///< Each item's page in the tab.
};

/// What a tab shows and tries on when it opens.
inline constexpr int firstItem = 1;

}  // namespace holdout
