/*
 * Sells a family's items either for coins or for watched videos. Each frame it copies the wallet
 * balance and the stored video counts into its own fields and enables the buy buttons from those
 * counts. Both purchase paths check first, then show the item as owned, deduct, store the unlock,
 * call the family's afterUnlock and play a sound; a refusal changes neither coins nor counts.
 */
#include "shops/item_shop.h"

#include <fmt/core.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/description.h"
#include "platform/store/store.h"
#include "platform/ui/button.h"
#include "shell/catalogue/catalogue.h"
#include "shell/catalogue/spelling.h"
#include "shell/wallet/wallet.h"

namespace holdout {
namespace {

/// What the count of this item must pass for the videos to unlock it.
int videoTest(const ShopItem& item) {
    // The count must be greater than this result. At a threshold of 5, a count of 6 unlocks; for
    // an item with the oddity the result is 4, so 5 is enough.
    return item.videoThreshold() - (item.oddities.unlocksOneVideoEarly ? 1 : 0);
}

}  // namespace

// The copies, the counts and the exhibits share one index, the place, so their sizes and order
// must stay the same.
ItemShop::ItemShop(Family family, ShopRules rules)
    : Showcase(family), copies(exhibits.size()), rules_(rules) {
    for (const Exhibit& exhibit : exhibits) counts_.push_back(videoCountOf(exhibit.item));
}

void ItemShop::onStart() {
    audioSource_ = object().get<AudioSource>();
}

void ItemShop::onUpdate() {
    Store& store = service<Store>();
    cashValue = GobalCash::TotalCash;
    for (std::size_t place = 0; place < exhibits.size(); ++place) {
        const ShopItem& item = exhibits[place].item;
        copies[place] = counts_[place].current(store);
        // The count alone decides: coins are spent on the price options, not on this button.
        const int threshold = item.videoThreshold();
        // At a threshold of 5, the button wakes at 5 if the limit passes and at 6 if it does not.
        const bool awake = rules_.limitPasses ? copies[place] >= threshold : copies[place] > threshold;
        exhibits[place].buyPanel->get<Button>()->setInteractable(awake);
    }
}

void ItemShop::buyWithCoins(std::size_t place, int step) {
    const Exhibit& exhibit = exhibits.at(place);
    const int price = step * coinsPerStep;
    // Another shop may have spent from the wallet since this frame's copy.
    if (cashValue < price || GobalCash::TotalCash < price) return refuse(exhibit);

    Store& store = service<Store>();
    showOwned(exhibit);
    // Lowers this frame's copy too, so a second purchase before the next update is checked against
    // what is left.
    cashValue -= price;
    GobalCash::spend(store, price);
    store.writeInt(exhibit.item.priceKey(), price);
    // Comes after the store has been written, so a restorer called from here runs with the unlock
    // already saved.
    afterUnlock(exhibit);
    play(successSound);
}

void ItemShop::unlockWithVideos(std::size_t place) {
    const Exhibit& exhibit = exhibits.at(place);
    if (copies.at(place) <= videoTest(exhibit.item)) return refuse(exhibit);

    Store& store = service<Store>();
    const int threshold = exhibit.item.videoThreshold();
    showOwned(exhibit);
    copies[place] -= threshold;
    // The stored count has to drop as well, because the next update overwrites the copy from it.
    // The check above guarantees at least the threshold, so neither goes below zero.
    counts_[place].add(store, -threshold);
    store.writeInt(exhibit.item.videoUnlockKey(), threshold);
    afterUnlock(exhibit);
    play(successSound);
}

void ItemShop::refuse(const Exhibit& exhibit) {
    showRefused(exhibit);
    play(LockSound);
}

void ItemShop::play(const Sound& clip) const {
    audioSource_->playOnce(clip);
}

void ItemShop::describeShop(Description<ItemShop> description, Family family, ShopRules rules,
                            std::initializer_list<Part> parts) {
    describeParts(description.as<Showcase>(), family, parts);
    description.field("cashValue", &ItemShop::cashValue)
        .field(rules.successSound, &ItemShop::successSound)
        .field("LockSound", &ItemShop::LockSound);
    const std::span<const ShopItem> items = itemsOf(family);
    for (std::size_t place = 0; place < items.size(); ++place) {
        const Spelling names = spell(items[place]);
        description.field(names.shopCopy, [place](ItemShop& shop) -> int& { return shop.copies[place]; });
        // A ladder of length 3 registers handlers ending in 3, 2 and 1, and each passes its own
        // number on as the step that sets the price.
        for (int step = items[place].ladderLength; step >= 1; --step) {
            description.handler(fmt::format("{}{}", names.coinUnlockPrefix, step),
                                [place, step](ItemShop& shop) { shop.buyWithCoins(place, step); });
        }
        description.handler(names.videoUnlock, [place](ItemShop& shop) { shop.unlockWithVideos(place); });
    }
}

}  // namespace holdout
