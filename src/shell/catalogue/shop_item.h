#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace holdout {

class Store;

/// Items that share one shop and one restorer. Count-only items have neither: their videos are just counted.
enum class Family : std::uint8_t {
    Level,
    Weapon,
    Hair,
    Clothes,
    Eyes,
    Helmet,
    Armor,
    Accessories1,
    Accessories2,
    Accessories3,
    Accessories4,
    Accessories5,
    Accessories6,
    CountOnly,
};

/// Coins between two steps of a price ladder, and so what one watched video is worth.
inline constexpr int coinsPerStep = 1000;

/// Something that the player earns with coins or with rewarded videos, and its keys in the save.
struct ShopItem {
    /// Where an item departs from the rules of its family. An empty text stands for the stem.
    struct Oddities {
        std::string_view countStem = {};  ///< In the count's key, the video button and the counter's fields.
        std::string_view counterStem = {};  ///< In the name of the counter's class.
        bool joinsPriceToStem = false;      ///< `Unlock_Ump7` beside `Unlock_Granade_7`.
        bool unlocksOneVideoEarly = false;
        bool isMelee = false;
        bool skipsConfirmation = false;    ///< Its video button starts the video at once.
        std::string_view weaponTab = {};   ///< In place of `Select_` and the stem.
        std::string_view chosenLook = {};  ///< In place of the stem and `_Unlock`.
    };

    Family family;
    std::string_view stem;
    int ladderLength;  ///< The item is offered at steps 1 to this.
    Oddities oddities = {};

    /// What a video unlock takes from the count, and stores as its record.
    constexpr int videoThreshold() const { return ladderLength - 2; }

    constexpr bool offersPrice(int coins) const {
        return coins % coinsPerStep == 0 && coins >= coinsPerStep && coins <= ladderLength * coinsPerStep;
    }

    /// Hair, outfits and eyes are given their video buttons by the scene; the others take their own.
    constexpr bool isHandedItsVideoButton() const {
        return family == Family::Hair || family == Family::Clothes || family == Family::Eyes;
    }

    constexpr std::string_view countStem() const {
        return oddities.countStem.empty() ? stem : oddities.countStem;
    }

    /// Holds the coins paid for the item.
    std::string_view priceKey() const { return stem; }
    /// Holds the threshold once videos have unlocked the item.
    std::string videoUnlockKey() const;
    /// Holds the videos watched and not yet spent.
    std::string videoCountKey() const;
};

/// Owned means bought at one of the item's prices, or unlocked by videos. Any other record is ignored.
bool isOwned(const ShopItem& item, const Store& store);

}  // namespace holdout
