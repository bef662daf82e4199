/*
 * Supplies what differs between the shops of the item families: which parts a scene must provide,
 * how an item looks once owned or refused, and what has to be told after an unlock. The buying
 * itself runs in ItemShop, which calls showOwned, stores the purchase and then calls afterUnlock.
 * A table indexed by family leads from a Family value to the living shop.
 */
#include "shops/family_shops.h"

#include <fmt/core.h>

#include "shell/restorers/level_restorer.h"
#include "shell/restorers/weapon_restorer.h"

namespace holdout {
namespace {

/// The outfits after the last one for sale.
constexpr int firstUnsoldOutfit = 14;

// The table below holds functions instead of shops because an instance exists at run time only;
// the lookup happens on each call. The shop must have been created by then, since the reference is
// dereferenced unchecked.
template <class Shop>
ItemShop& instanceOf() {
    return *Shop::instance;
}

/// In the order of `Family`.
constexpr auto shopInstances = std::to_array<ItemShop& (*)()>({
    &instanceOf<Unlockables_Level>,
    &instanceOf<Unlockables_Gun>,
    &instanceOf<Hair_Unlockables>,
    &instanceOf<Clothes_Unlockables>,
    &instanceOf<Eyes_Unlockables>,
    &instanceOf<Helmet_Unlockables>,
    &instanceOf<Armor_Unlockables>,
    &instanceOf<Accessories1_Unlockables>,
    &instanceOf<Accessories2_Unlockables>,
    &instanceOf<Accessories3_Unlockables>,
    &instanceOf<Accessories4_Unlockables>,
    &instanceOf<Accessories5_Unlockables>,
    &instanceOf<Accessories6_Unlockables>,
});

// This checks the number of entries, not their order. A new family needs its entry at the matching
// position, or shopOf returns another family's shop.
static_assert(shopInstances.size() == static_cast<std::size_t>(Family::CountOnly), "a shop for each family");

}  // namespace

// Family::CountOnly equals the table's size, so passing it makes at() throw std::out_of_range.
ItemShop& shopOf(Family family) {
    return shopInstances.at(static_cast<std::size_t>(family))();
}

void Clothes_Unlockables::describe(Description<Clothes_Unlockables>& description) {
    describeInstance(description);
    describeShop(description.as<ItemShop>(), Family::Clothes, wornItemRules,
                 {Part::BuyPanel, Part::UsePanel});
    // Place 0 yields the names cashValueClothes14, Clothes_Buy014 and Clothes_Use014, and place 1
    // the same with 15.
    for (std::size_t place = 0; place < 2; ++place) {
        const int outfit = firstUnsoldOutfit + static_cast<int>(place);
        description
            .field(fmt::format("cashValueClothes{}", outfit),
                   [place](Clothes_Unlockables& shop) -> int& { return shop.unsoldCopies.at(place); })
            .field(
                fmt::format("Clothes_Buy0{}", outfit),
                [place](Clothes_Unlockables& shop) -> Ref<Object>& { return shop.unsoldBuyPanels.at(place); })
            .field(fmt::format("Clothes_Use0{}", outfit), [place](Clothes_Unlockables& shop) -> Ref<Object>& {
                return shop.unsoldUsePanels.at(place);
            });
    }
}

void Armor_Unlockables::describe(Description<Armor_Unlockables>& description) {
    describeInstance(description);
    describeShop(description.as<ItemShop>(), Family::Armor, wornItemRules,
                 {Part::BuyPanel, Part::UsePanel, Part::LockedModel, Part::Model});
}

void Armor_Unlockables::showOwned(const Exhibit& piece) {
    piece.swapPanels();
    piece.swapModels();
}

// Puts the for-sale look back on; the use panel and the owned model are not touched.
void Armor_Unlockables::showRefused(const Exhibit& piece) {
    piece.buyPanel->setActive(true);
    piece.lockedModel->setActive(true);
}

void Unlockables_Gun::describe(Description<Unlockables_Gun>& description) {
    describeInstance(description);
    describeShop(description.as<ItemShop>(), Family::Weapon, equipmentRules,
                 {Part::Model, Part::LockedModel, Part::LockOverlay, Part::BuyPanel, Part::UsePanel});
}

void Unlockables_Gun::showOwned(const Exhibit& weapon) {
    weapon.buyPanel->setActive(false);
    weapon.lockOverlay->setActive(false);
    weapon.swapModels();
    // For a gun or the grenade, the use panel is left as it is.
    if (weapon.item.oddities.isMelee) weapon.usePanel->setActive(true);
}

// The restorer must exist when a gun is unlocked. It runs after ItemShop has stored the purchase.
void Unlockables_Gun::afterUnlock(const Exhibit& weapon) {
    // A melee weapon is not armed through a flag: a level takes the one that was chosen.
    if (!weapon.item.oddities.isMelee) UnlockObject_Gun::instance->Update_Weapon();
}

void Unlockables_Level::describe(Description<Unlockables_Level>& description) {
    describeInstance(description);
    describeShop(description.as<ItemShop>(), Family::Level, equipmentRules, {Part::BuyPanel});
    description.field("MaxLevel", &Unlockables_Level::MaxLevel);
}

// Levels are offered one at a time, in exhibit order. With ten exhibits, owning place 3 opens the
// buy panel of place 4; owning place 9 gives next = 10, which is past the end, so MaxLevel is
// shown instead.
void Unlockables_Level::showOwned(const Exhibit& level) {
    const std::size_t next = placeOf(level.item) + 1;
    level.buyPanel->setActive(false);
    (next < exhibits.size() ? exhibits[next].buyPanel : MaxLevel)->setActive(true);
}

void Unlockables_Level::afterUnlock(const Exhibit& /*level*/) {
    UnlockObject_Level::instance->Update_Level();
}

}  // namespace holdout
