/*
 * Forms the save keys for an item's videos and judges ownership from the save.
 */
#include "shell/catalogue/shop_item.h"

#include <fmt/core.h>

#include "platform/store/store.h"

namespace holdout {

std::string ShopItem::videoUnlockKey() const {
    return fmt::format("{}AD", stem);
}

// For "Armorbody" this is `SavedCashArmorBodyAD`, while the unlock key keeps the plain stem:
// `ArmorbodyAD`.
std::string ShopItem::videoCountKey() const {
    return fmt::format("SavedCash{}AD", countStem());
}

// "Ump" is owned with a record of 1000 to 20000 coins in whole thousands, or a video record of
// exactly 18.
bool isOwned(const ShopItem& item, const Store& store) {
    return item.offersPrice(store.readInt(item.priceKey())) ||
           store.readInt(item.videoUnlockKey()) == item.videoThreshold();
}

}  // namespace holdout
