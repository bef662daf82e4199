#pragma once

#include <array>
#include <optional>

#include "shell/catalogue/catalogue.h"
#include "wardrobe/select_sound.h"

namespace holdout {

/// The melee weapons, whose order among the weapons is that of their codes in the save.
inline constexpr auto meleeCount = static_cast<std::size_t>(std::ranges::count_if(
    itemsOf(Family::Weapon), [](const ShopItem& weapon) { return weapon.oddities.isMelee; }));

/// Chooses the melee weapon that a level hands the player. It asks nothing about ownership: the scene puts
/// these buttons only in the use panel of an owned weapon.
class Global_Weapon : public SelectSoundPlayer {
public:
    static inline int KatanaType = 0;  ///< The choice made last in this process.

    void choose(int code);

    static void describe(Description<Global_Weapon>& description);
};

/// Shows which melee weapon is chosen: its chosen look and its check mark.
class Choice_Weapon_Select_Character : public Component {
public:
    static inline Ref<Choice_Weapon_Select_Character> instance;

    /// Whether a weapon is chosen, which is no matter of ownership: any choice hides all of these.
    std::array<Ref<Object>, meleeCount> unchosenLooks;
    std::array<Ref<Object>, meleeCount> chosenLooks;
    std::array<Ref<Object>, meleeCount> checkMarks;
    int KatanaImport = 0;

    void Update_Katana();

    static void describe(Description<Choice_Weapon_Select_Character>& description);

private:
    void onCreate() override { instance = this; }
    void onStart() override { Update_Katana(); }
};

/// The tabs of the weapons page: each shows one weapon's display with its buy panel or, for an owned melee
/// weapon, its use panel.
class Select_Weapon : public SelectSoundPlayer {
public:
    static inline Ref<Select_Weapon> instance;

    static constexpr std::size_t weaponCount = itemsOf(Family::Weapon).size();

    std::array<Ref<Object>, weaponCount> displays;
    std::array<Ref<Object>, weaponCount> buyPanels;
    std::array<Ref<Object>, meleeCount> usePanels;

    /// The display of a weapon, with its buy panel, or with the use panel of that melee weapon.
    void show(std::size_t weapon, std::optional<std::size_t> melee);

    static void describe(Description<Select_Weapon>& description);

private:
    void onCreate() override { instance = this; }
};

}  // namespace holdout
