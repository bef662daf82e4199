#pragma once

#include <array>

#include "wardrobe/accessories/accessory_slots.h"
#include "wardrobe/select_sound.h"

namespace holdout {

/// The wardrobe's tabs. Opening one tries on its slot's first item and puts every other slot back to what
/// is stored.
class Select_Clothing : public SelectSoundPlayer {
public:
    Ref<Object> Hair_Menu;
    Ref<Object> Eyes_Menu;
    Ref<Object> Cloting_Menu;
    Ref<Object> Helmet_Menu;
    std::array<Ref<Object>, accessorySlotCount> Accessories_Menu;
    Ref<Object> Armor_Menu;

    void Select_Hair() { open(Hair_Menu); }
    void Select_Eyes() { open(Eyes_Menu); }
    void Select_Cloting() { open(Cloting_Menu); }
    void Select_Helmet() { open(Helmet_Menu); }
    void Select_Armor() { open(Armor_Menu); }
    void Select_Accessories(int slot) { open(Accessories_Menu.at(static_cast<std::size_t>(slot - 1))); }

    static void describe(Description<Select_Clothing>& description);

private:
    struct Tab;

    std::vector<Tab> tabs() const;
    /// `page` is one of the fields above, which tells the tab even while it is unset.
    void open(const Ref<Object>& page);
};

}  // namespace holdout
