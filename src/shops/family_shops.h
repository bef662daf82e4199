#pragma once

#include <array>

#include "platform/scene/description.h"
#include "shops/item_shop.h"

namespace holdout {

/// Worn items are only for sale above their figures: a price or a count equal to the limit does not do.
inline constexpr ShopRules wornItemRules{};
/// Weapons and character levels sell at their figures themselves, with the select clip.
inline constexpr ShopRules equipmentRules{.limitPasses = true, .successSound = "SelectSound"};

/// The shop of a family whose items have a buy panel and a use panel and nothing else.
template <Family family>
class PanelShop final : public FamilyShop<PanelShop<family>> {
public:
    PanelShop() : FamilyShop<PanelShop>(family, wornItemRules) {}

    static void describe(Description<PanelShop>& description) {
        PanelShop::describeInstance(description);
        PanelShop::describeShop(description.template as<ItemShop>(), family, wornItemRules,
                                {Showcase::Part::BuyPanel, Showcase::Part::UsePanel});
    }
};

using Hair_Unlockables = PanelShop<Family::Hair>;
using Eyes_Unlockables = PanelShop<Family::Eyes>;
using Helmet_Unlockables = PanelShop<Family::Helmet>;
using Accessories1_Unlockables = PanelShop<Family::Accessories1>;
using Accessories2_Unlockables = PanelShop<Family::Accessories2>;
using Accessories3_Unlockables = PanelShop<Family::Accessories3>;
using Accessories4_Unlockables = PanelShop<Family::Accessories4>;
using Accessories5_Unlockables = PanelShop<Family::Accessories5>;
using Accessories6_Unlockables = PanelShop<Family::Accessories6>;

/// The outfits' shop. Two outfits that are not for sale yet already have their places in it.
class Clothes_Unlockables final : public FamilyShop<Clothes_Unlockables> {
public:
    std::array<int, 2> unsoldCopies{};  ///< `cashValueClothes14` and `cashValueClothes15`
    std::array<Ref<Object>, 2> unsoldBuyPanels;
    std::array<Ref<Object>, 2> unsoldUsePanels;

    Clothes_Unlockables() : FamilyShop(Family::Clothes, wornItemRules) {}

    static void describe(Description<Clothes_Unlockables>& description);
};

/// The armor pieces' shop: a piece also shows a locked model while it is for sale, and its model once owned.
class Armor_Unlockables final : public FamilyShop<Armor_Unlockables> {
public:
    Armor_Unlockables() : FamilyShop(Family::Armor, wornItemRules) {}

    static void describe(Description<Armor_Unlockables>& description);

private:
    void showOwned(const Exhibit& piece) override;
    void showRefused(const Exhibit& piece) override;
};

/// The weapons' shop. A gun or the grenade bought tells the restorer at once, which arms the levels.
class Unlockables_Gun final : public FamilyShop<Unlockables_Gun> {
public:
    Unlockables_Gun() : FamilyShop(Family::Weapon, equipmentRules) {}

    static void describe(Description<Unlockables_Gun>& description);

private:
    void showOwned(const Exhibit& weapon) override;
    void afterUnlock(const Exhibit& weapon) override;
};

/// The character levels' shop: a level bought puts the next one on offer, and its restorer works out the
/// owned level and its hit points.
class Unlockables_Level final : public FamilyShop<Unlockables_Level> {
public:
    Ref<Object> MaxLevel;  ///< Shown once the last level is bought.

    Unlockables_Level() : FamilyShop(Family::Level, equipmentRules) {}

    static void describe(Description<Unlockables_Level>& description);

private:
    void showOwned(const Exhibit& level) override;
    void afterUnlock(const Exhibit& level) override;
};

/// The shop that sells the items of a family; count-only items have none.
ItemShop& shopOf(Family family);

}  // namespace holdout
