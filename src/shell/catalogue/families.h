/*
 * Maps each `Family` to its texts by using the enum's value as an index. The item table walks the
 * same array to build its families, so the order of the rows is shared by both.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "shell/catalogue/shop_item.h"

namespace holdout {

/// What scenes call a family, its shop and its restorer. Count-only items have neither.
struct FamilyNames {
    // Repeats the row's position, so that the assertion below can check it.
    Family family;
    std::string_view name;
    // Empty, like `restorer`, for `CountOnly`.
    std::string_view shop = {};
    std::string_view restorer = {};
};

/// In the order of `Family`.
inline constexpr auto familyNames = std::to_array<FamilyNames>({
    {Family::Level, "Level", "Unlockables_Level", "UnlockObject_Level"},
    {Family::Weapon, "Weapon", "Unlockables_Gun", "UnlockObject_Gun"},
    {Family::Hair, "Hair", "Hair_Unlockables", "Hair_UnlockObject"},
    {Family::Clothes, "Clothes", "Clothes_Unlockables", "Clothes_UnlockObject"},
    {Family::Eyes, "Eyes", "Eyes_Unlockables", "Eyes_UnlockObject"},
    {Family::Helmet, "Helmet", "Helmet_Unlockables", "Helmet_UnlockObject"},
    {Family::Armor, "Armor", "Armor_Unlockables", "Armor_UnlockObject"},
    {Family::Accessories1, "Accessories1", "Accessories1_Unlockables", "Accessories1_UnlocObject"},
    {Family::Accessories2, "Accessories2", "Accessories2_Unlockables", "Accessories2_UnlocObject"},
    {Family::Accessories3, "Accessories3", "Accessories3_Unlockables", "Accessories3_UnlocObject"},
    {Family::Accessories4, "Accessories4", "Accessories4_Unlockables", "Accessories4_UnlocObject"},
    {Family::Accessories5, "Accessories5", "Accessories5_Unlockables", "Accessories5_UnlocObject"},
    {Family::Accessories6, "Accessories6", "Accessories6_Unlockables", "Accessories6_UnlocObject"},
    {Family::CountOnly, "CountOnly"},
});

// Takes the row directly, without a search: `Helmet` has the value 5 and so gets the sixth row.
// The reference is to static data and stays valid.
constexpr const FamilyNames& namesOf(Family family) {
    return familyNames[static_cast<std::size_t>(family)];
}

// Compares addresses, not texts: if the rows for `Hair` and `Eyes` changed places, each would look
// up the other and the build would stop.
static_assert(std::ranges::all_of(familyNames,
                                  [](const FamilyNames& names) { return &namesOf(names.family) == &names; }),
              "familyNames must follow the order of Family");

}  // namespace holdout
