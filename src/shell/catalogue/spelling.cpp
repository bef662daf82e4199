/*
 * Works out every name that belongs to an item from its stem, family and oddities. `spell` starts
 * with the regular names, lets the item's family overwrite those that differ, and finally empties
 * the names of objects that the family does not show. An empty name counts as absent: `Showcase`
 * declares no field for it. The item table and the showcases both take their names from here, so a
 * change reaches both.
 */
#include "shell/catalogue/spelling.h"

#include <fmt/core.h>

namespace holdout {
namespace {

using fmt::format;

/// 7 for "Hair07".
int styleNumber(const ShopItem& item) {
    // Takes everything from the first digit on; `stoi` drops the leading zero. The stem must
    // contain a digit, or `substr` throws.
    return std::stoi(std::string(item.stem.substr(item.stem.find_first_of("0123456789"))));
}

/// As armor, accessories and count-only items have it; the other families change some of these names.
Spelling regularSpelling(const ShopItem& item) {
    const std::string_view stem = item.stem;
    // Falls back to the stem, not to `countStem`, so the three can differ. "Armorbody" has the
    // counter `Count_Armor_body`, the counter's copy `cashValue_ArmorBody` and the shop's copy
    // `cashValue_Armorbody`.
    const std::string_view counterStem = item.oddities.counterStem.empty() ? stem : item.oddities.counterStem;
    return {
        .counter = format("Count_{}", counterStem),
        .counterCopy = format("cashValue_{}", item.countStem()),
        .optionPrefix = format("Buy_{}_", item.countStem()),
        .videoButton = format("Reward_{}", item.countStem()),
        .shopCopy = format("cashValue_{}", stem),
        .coinUnlockPrefix = format("{}_Unlock_", stem),
        .videoUnlock = format("{}_UnlockAD", stem),
        .buyPanel = format("{}_Buy", stem),
        .usePanel = format("{}_Use", stem),
        .model = format("{}_Model", stem),
        .lockedModel = format("{}_Model_Lock", stem),
        .lockOverlay = format("{}_Lock_UI", stem),
    };
}

// "Level1" gets `Level1_`, `cashValueLevel1`, `Level1AD` and `Buy_Level1`. The counter, its copy
// and the video button keep their regular names.
void spellLevel(Spelling& names, std::string_view stem) {
    names.optionPrefix = names.coinUnlockPrefix = format("{}_", stem);
    names.shopCopy = format("cashValue{}", stem);
    names.videoUnlock = format("{}AD", stem);
    names.buyPanel = format("Buy_{}", stem);
    names.usePanel.clear();
}

/// `Katana_1` for "Katana1": the number, if any, stands apart.
std::string meleeChoiceOf(std::string_view stem) {
    // One past the last character that is not a digit: 6 for "Katana1". For "Basball" it equals
    // the length, and the stem is returned whole.
    const std::size_t digits = stem.find_last_not_of("0123456789") + 1;
    if (digits == stem.size()) return std::string(stem);
    return format("{}_{}", stem.substr(0, digits), stem.substr(digits));
}

Spelling::WeaponPage spellWeaponPage(const ShopItem& weapon) {
    const std::string_view stem = weapon.stem;
    const ShopItem::Oddities& odd = weapon.oddities;
    Spelling::WeaponPage page{
        .tab = odd.weaponTab.empty() ? format("Select_{}", stem) : std::string(odd.weaponTab),
        .display = format("{}_Lock", stem),
    };
    // Other weapons have only a tab and a display; the names below are filled in for melee weapons
    // alone.
    if (!odd.isMelee) return page;
    page.carryTab = format("Use_{}", stem);
    page.chosenLook = odd.chosenLook.empty() ? format("{}_Unlock", stem) : std::string(odd.chosenLook);
    page.checkMark = format("Check_{}", stem);
    page.meleeChoice = meleeChoiceOf(stem);
    return page;
}

void spellWeapon(Spelling& names, const ShopItem& weapon) {
    // The step is put directly after this prefix, so the underscore has to be part of it:
    // `Unlock_M4` but `Unlock_Katana1_`.
    names.coinUnlockPrefix = format("Unlock_{}{}", weapon.stem, weapon.oddities.joinsPriceToStem ? "" : "_");
    names.videoUnlock = format("Unlock_{}AD", weapon.stem);
    // Melee weapons keep the regular name, such as `Katana1_Use`.
    if (!weapon.oddities.isMelee) names.usePanel.clear();
    names.weaponPage = spellWeaponPage(weapon);
}

/// The zero stays in front of two digits too: `Hair_Buy09`, `Hair_Buy010`.
void spellNumberedPanels(Spelling& names, std::string_view kind, int number) {
    names.buyPanel = format("{}_Buy0{}", kind, number);
    names.usePanel = format("{}_Use0{}", kind, number);
}

/// Hair, outfits and eyes are named by kind and number, whatever their stems look like.
void spellStyle(Spelling& names, std::string_view kind, int number) {
    // The number goes in without its zero, except in the shop's copy and the panels. "Hair07"
    // gives `Count_Hair7`, `Hair_Buy_7_` and `Hair7_Unlock_AD`.
    names.counter = format("Count_{}{}", kind, number);
    names.counterCopy = format("cashValue{}{}", kind, number);
    names.optionPrefix = format("{}_Buy_{}_", kind, number);
    names.videoButton = format("Reward{}{}", kind, number);
    // Pads to two digits, so 7 gives `cashValueHair07` and 10 gives `cashValueHair10`, unlike the
    // fixed zero of the panels.
    names.shopCopy = format("cashValue{}{:02}", kind, number);
    names.coinUnlockPrefix = format("{}{}_Unlock_", kind, number);
    names.videoUnlock = format("{}{}_Unlock_AD", kind, number);
    spellNumberedPanels(names, kind, number);
}

void spellOutfit(Spelling& names, const ShopItem& outfit) {
    spellStyle(names, "Clothes", styleNumber(outfit));
    // Must follow `spellStyle`, whose padded name it copies: "Clothes2" has `cashValueClothes02`
    // in both places, where a hair style's two names differ below 10.
    names.counterCopy = names.shopCopy;
    // Has no underscore before `AD`: `Clothes2_UnlockAD`, against `Hair7_Unlock_AD`.
    names.videoUnlock = format("{}_UnlockAD", outfit.stem);
}

void spellEyes(Spelling& names, const ShopItem& eyes) {
    spellStyle(names, "Eyes", styleNumber(eyes));
    // Uses the stem, which brings its own zero: `Buy_Eyes02` replaces the `Eyes_Buy02` that
    // `spellStyle` has just set.
    names.buyPanel = format("Buy_{}", eyes.stem);
    names.usePanel = format("Use_{}", eyes.stem);
}

}  // namespace

Spelling spell(const ShopItem& item) {
    // Has to come first, as the family steps change only some of the names and leave the rest as
    // set here.
    Spelling names = regularSpelling(item);
    if (item.family == Family::Level) spellLevel(names, item.stem);
    if (item.family == Family::Weapon) spellWeapon(names, item);
    if (item.family == Family::Hair) spellStyle(names, "Hair", styleNumber(item));
    if (item.family == Family::Clothes) spellOutfit(names, item);
    if (item.family == Family::Eyes) spellEyes(names, item);
    // Helmets change only their panels, to `Helmet_Buy01` and `Helmet_Use01` for "Helmet1"; their
    // other names stay regular.
    if (item.family == Family::Helmet) spellNumberedPanels(names, "Helmet", styleNumber(item));
    // Only weapons and armor show models in their pages, and only weapons an overlay.
    if (item.family != Family::Weapon && item.family != Family::Armor) names.model = names.lockedModel = "";
    if (item.family != Family::Weapon) names.lockOverlay.clear();
    return names;
}

}  // namespace holdout
