/*
 * Holds the fixed list of items and the lookups over it, all usable at compile time. The number in
 * an entry is its `ladderLength`: the 3 of "Level1" gives prices of 1000, 2000 and 3000 coins and
 * a video threshold of 1. The lookups work by position and address, so callers pass references to
 * these entries around, not copies. `itemsOf` cuts out one family as a view, which is why the
 * order of the entries matters, and the assertion at the end guards it.
 */
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "shell/catalogue/shop_item.h"

namespace holdout {

/// Every item, once. The items of a family stand together, in the order of their shop. The first hair style,
/// outfit and eye style are free, and so are not listed.
inline constexpr auto catalogue = std::to_array<ShopItem>({
    {Family::Level, "Level1", 3},
    {Family::Level, "Level2", 4},
    {Family::Level, "Level3", 5},
    {Family::Level, "Level4", 6},
    {Family::Level, "Level5", 7},
    {Family::Level, "Level6", 8},
    {Family::Level, "Level7", 9},
    {Family::Level, "Level8", 10},
    {Family::Level, "Level9", 11},
    {Family::Level, "Level10", 12},

    {Family::Weapon, "Ump", 20, {.joinsPriceToStem = true}},
    {Family::Weapon, "Sniper", 20, {.joinsPriceToStem = true}},
    {Family::Weapon, "M4", 15, {.joinsPriceToStem = true}},
    {Family::Weapon, "Granade", 15},
    {Family::Weapon, "Katana1", 10, {.isMelee = true}},
    {Family::Weapon, "Katana2", 15, {.isMelee = true}},
    {Family::Weapon, "Basball", 10, {.isMelee = true, .chosenLook = "Basball_Unloock"}},
    {Family::Weapon, "Minigun", 30, {.unlocksOneVideoEarly = true, .weaponTab = "Select_Minigun_Lock"}},

    {Family::Hair, "Hair02", 8},
    {Family::Hair, "Hair03", 8},
    {Family::Hair, "Hair04", 8},
    {Family::Hair, "Hair05", 8},
    {Family::Hair, "Hair06", 8},
    {Family::Hair, "Hair07", 8},
    {Family::Hair, "Hair08", 8},
    {Family::Hair, "Hair09", 8},
    {Family::Hair, "Hair10", 8},
    {Family::Hair, "Hair11", 8},
    {Family::Hair, "Hair12", 8},
    {Family::Hair, "Hair13", 8},
    {Family::Hair, "Hair14", 8},
    {Family::Hair, "Hair15", 8},
    {Family::Hair, "Hair16", 8},

    {Family::Clothes, "Clothes2", 10},
    {Family::Clothes, "Clothes3", 10},
    {Family::Clothes, "Clothes4", 10},
    {Family::Clothes, "Clothes5", 10},
    {Family::Clothes, "Clothes6", 10},
    {Family::Clothes, "Clothes7", 10},
    {Family::Clothes, "Clothes8", 10},
    {Family::Clothes, "Clothes9", 10},
    {Family::Clothes, "Clothes10", 10},
    {Family::Clothes, "Clothes11", 10},
    {Family::Clothes, "Clothes12", 10},
    {Family::Clothes, "Clothes13", 15},

    {Family::Eyes, "Eyes02", 3},
    {Family::Eyes, "Eyes03", 3},
    {Family::Eyes, "Eyes04", 3},
    {Family::Eyes, "Eyes05", 3},
    {Family::Eyes, "Eyes06", 3},
    {Family::Eyes, "Eyes07", 3},

    {Family::Helmet, "Helmet1", 10},
    {Family::Helmet, "Helmet2", 15},
    {Family::Helmet, "Helmet3", 15},
    {Family::Helmet, "Helmet4", 20},

    {Family::Armor, "Armorbody", 20, {.countStem = "ArmorBody", .counterStem = "Armor_body"}},
    {Family::Armor, "Glove", 15},
    {Family::Armor, "Kneepads", 15, {.counterStem = "Knee_pads"}},

    {Family::Accessories1, "Accessories1_1", 15},
    {Family::Accessories1, "Accessories1_2", 10},
    {Family::Accessories2, "Accessories2_1", 10},
    {Family::Accessories2, "Accessories2_2", 10},
    {Family::Accessories2, "Accessories2_3", 10},
    {Family::Accessories2, "Accessories2_4", 15},
    {Family::Accessories3, "Accessories3_1", 10},
    {Family::Accessories4, "Accessories4_1", 15},
    {Family::Accessories4, "Accessories4_2", 15},
    {Family::Accessories5, "Accessories5_1", 15},
    {Family::Accessories5, "Accessories5_2", 15},
    {Family::Accessories6, "Accessories6_1", 15},

    {Family::CountOnly, "Pistola", 5},
    {Family::CountOnly, "Dual", 10, {.skipsConfirmation = true}},
    {Family::CountOnly, "Head", 10},
    {Family::CountOnly, "Feet", 10},
    {Family::CountOnly, "Upper", 30},
    {Family::CountOnly, "Lower", 30},
});

/// An item's place in the catalogue. An unknown stem does not compile.
consteval std::size_t itemIndex(std::string_view stem) {
    // The scan returns the first match, so a stem must appear only once. For example, "Level1"
    // gives 0 and "Ump", after the ten levels, gives 10.
    for (std::size_t index = 0; index < catalogue.size(); ++index) {
        if (catalogue[index].stem == stem) return index;
    }
    // A throw reached during constant evaluation is a compile error. Since the function is
    // `consteval`, this line can never run in the finished program.
    throw std::invalid_argument("no item has this stem");
}

/// `item` must be the catalogue's own entry, not a copy.
constexpr std::size_t indexOf(const ShopItem& item) {
    // Subtracting addresses counts entries, so the entry for "Ump" gives 10 without a search. The
    // subtraction is defined only within one array, which is why a copy will not do.
    return static_cast<std::size_t>(&item - catalogue.data());
}

// The result is a view into `catalogue`, so it stays valid for the whole run and its elements can
// be given to `indexOf`. A family without entries yields an empty span.
constexpr std::span<const ShopItem> itemsOf(Family family) {
    const auto belongs = [family](const ShopItem& item) { return item.family == family; };
    // Finds where the family's run begins, or the end of the catalogue if it has none. For
    // `Weapon` this is index 10.
    const auto* first = std::find_if(catalogue.begin(), catalogue.end(), belongs);
    // The run ends at the first entry of another family: index 18, "Hair02", for `Weapon`, which
    // leaves eight items. If a family were split in two, everything after the gap would be missed.
    return {first, std::find_if_not(first, catalogue.end(), belongs)};
}

// Compares the entries by the value of their `Family`, so equal neighbours pass, but a weapon
// placed after a hair style stops the build. Families must therefore also follow the order of the
// enum, not merely stand together.
static_assert(std::ranges::is_sorted(catalogue, {}, &ShopItem::family),
              "itemsOf needs each family in one run");

}  // namespace holdout
