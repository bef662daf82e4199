/*
 * Drives the labels and price options of one item from its VideoCount: the count is read again
 * from the save at the start, then copied into the display each frame.
 */
#include "counters/item_counter.h"

#include <fmt/core.h>

#include "platform/scene/description.h"
#include "platform/store/store.h"
#include "platform/ui/label.h"
#include "shell/catalogue/spelling.h"

namespace holdout {

// Gives options one slot per ladder step up front, so the accessors bound in describeCounter()
// index a slot that exists.
AdvertCounter::AdvertCounter(VideoCount count)
    : options(static_cast<std::size_t>(count.item().ladderLength)), count_(count) {}

void AdvertCounter::onStart() {
    count_.load(service<Store>());
}

void AdvertCounter::onUpdate() {
    copy = count_.current(service<Store>());
    CashDisplay->setNumber(copy);
    // A count off the ladder, which only the count-only items reach, leaves the offer as it was.
    const int ladder = count_.item().ladderLength;
    if (copy < 0 || copy >= ladder) return;
    // With a ladder of 5 and 2 videos counted, 3 are still needed: the label shows 3 and only
    // option 3, at 3000 coins, is active.
    const int offered = ladder - copy;
    Count_AD_Show->setNumber(offered);
    for (int step = ladder; step >= 1; --step)
        options[static_cast<std::size_t>(step - 1)]->setActive(step == offered);
}

void AdvertCounter::describeCounter(Description<AdvertCounter> description, const ShopItem& item) {
    const Spelling names = spell(item);
    description.field(names.counterCopy, &AdvertCounter::copy)
        .field("CashDisplay", &AdvertCounter::CashDisplay)
        .field("Count_AD_Show", &AdvertCounter::Count_AD_Show);
    for (int step = item.ladderLength; step >= 1; --step) {
        const auto place = static_cast<std::size_t>(step - 1);
        description.field(fmt::format("{}{}", names.optionPrefix, step),
                          [place](AdvertCounter& counter) -> Ref<Object>& { return counter.options[place]; });
    }
}

}  // namespace holdout
