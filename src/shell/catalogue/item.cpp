/*
 * Forms the keys for an item's videos and judges ownership from the store.
 */
#include "shell/catalogue/item.h"

#include <fmt/core.h>

#include "platform/store/store.h"

namespace holdout {

std::string Item::videoUnlockKey() const {
    return fmt::format("{}AD", stem);
}

std::string Item::videoCountKey() const {
    return fmt::format("SavedCash{}AD", countStem());
}

// Either record is enough; the video one must equal the threshold exactly.
bool isOwned(const Item& item, const Store& store) {
    return item.offersPrice(store.readInt(item.priceKey())) ||
           store.readInt(item.videoUnlockKey()) == item.videoThreshold();
}

}  // namespace holdout
