#pragma once

#include <string>

#include "shell/catalogue/shop_item.h"

namespace holdout {

/// The names under which scenes know an item's classes, fields and handlers. The examples are helmet 1's.
struct Spelling {
    std::string counter;           ///< `Count_Helmet1`
    std::string counterCopy;       ///< `cashValue_Helmet1`, in the counter
    std::string optionPrefix;      ///< `Buy_Helmet1_`, before the ladder step
    std::string videoButton;       ///< `Reward_Helmet1`
    std::string shopCopy;          ///< `cashValue_Helmet1`, in the shop
    std::string coinUnlockPrefix;  ///< `Helmet1_Unlock_`, before the ladder step
    std::string videoUnlock;       ///< `Helmet1_UnlockAD`
    std::string buyPanel;          ///< `Helmet_Buy01`
    std::string usePanel;          ///< `Helmet_Use01`; empty for an item that has none
    std::string model;             ///< `Glove_Model`; this and the next are empty but for armor and weapons
    std::string lockedModel;       ///< `Glove_Model_Lock`
    std::string lockOverlay;       ///< `Ump_Lock_UI`; empty but for weapons
};

Spelling spell(const ShopItem& item);

}  // namespace holdout
