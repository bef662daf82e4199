/*
 * Switches numbered scene objects on and off, by single number or by pairs of skin tones.
 */
#include "wardrobe/pattern/row.h"

namespace holdout {

// Relies on series_ being declared first, as indexOf reads it. A series from 23 to 26 gets 4
// objects.
Row::Row(const Series& series) : series_(series), objects_(indexOf(series.last) + 1) {}

void Row::showOnly(int number) const {
    for (int each = series_.first; each <= series_.last; ++each) (*this)[each]->setActive(each == number);
}

void Row::showToneOfItem(int number) const {
    // Numbers 5 and 6 both give item 3, whose pair is 5 and 6.
    const int item = itemOfToned(number);
    showTone(toneOf(number), (*this)[tonedNumber(item, SkinTone::W)],
             (*this)[tonedNumber(item, SkinTone::B)]);
}

void showTone(SkinTone tone, const Ref<Object>& inW, const Ref<Object>& inB) {
    inW->setActive(tone == SkinTone::W);
    inB->setActive(tone == SkinTone::B);
}

}  // namespace holdout
