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

    /// The weapons page's names, empty but for weapons; the last four only for melee weapons.
    struct WeaponPage {
        std::string tab;          ///< `Select_Katana1`
        std::string display;      ///< `Katana1_Lock`, also the look of a melee weapon that is not chosen
        std::string carryTab;     ///< `Use_Katana1`
        std::string chosenLook;   ///< `Katana1_Unlock`
        std::string checkMark;    ///< `Check_Katana1`
        std::string meleeChoice;  ///< `Katana_1`, the handler that chooses it
    } weaponPage;
};

Spelling spell(const ShopItem& item);

}  // namespace holdout
