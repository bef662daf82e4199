/*
 * Turns several arrays of objects in step, showing one element of each and wrapping each on its
 * own length.
 */
#include "wardrobe/pattern/carousel.h"

#include <algorithm>

#include "platform/scene/description.h"

namespace holdout {

Carousel::Carousel(std::initializer_list<Wheel> wheels) : wheels_(wheels) {
    wheels_.push_back({SystemBuy, selectSystemBuy});
}

void Carousel::rewind() {
    // Only the indices change. The next step switches off element 0, so the preview must have
    // shown the first item by then.
    for (const Wheel& wheel : wheels_) wheel.shown = 0;
}

void Carousel::step(int direction) {
    // Checked for all wheels before any turns, since an empty one would mean a modulo by zero
    // halfway through.
    if (std::ranges::any_of(wheels_, [](const Wheel& wheel) { return wheel.objects.empty(); })) {
        log().error("{} on {} has an empty array: give each of its arrays at least one object", className(),
                    object().path());
        return;
    }
    for (const auto& [objects, shown] : wheels_) {
        const int length = static_cast<int>(objects.size());
        objects.at(shown)->setActive(false);
        // Adding the length keeps the sum from going negative: with 4 objects, stepping back from
        // 0 gives 3 % 4 = 3.
        shown = (shown + direction + length) % length;
        objects.at(shown)->setActive(true);
    }
    playSelectSound();
}

void Carousel::describe(Description<Carousel>& description) {
    description.extends<SelectSoundPlayer>()
        .field("SystemBuy", &Carousel::SystemBuy)
        .readOnly("selectSystemBuy", &Carousel::selectSystemBuy);
}

}  // namespace holdout
