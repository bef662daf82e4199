#pragma once

#include "wardrobe/accessories/accessory_roles.h"
#include "wardrobe/pattern/singleton.h"

// What the fifth accessory slot adds because its items come in both skin tones.

namespace holdout {

/// Marks the chosen skin tone besides the chosen item.
class Accessories5_Choice : public Singleton<Accessories5_Choice, AccessoryPreview> {
public:
    Accessories5_Choice();

    void showFirstItem() override;

    static void describe(Description<Accessories5_Choice>& description);

private:
    void showMarks(int number) override;

    Row skinMarks_;
    Row displayModels_;
};

/// Steps the tab's display models along with the worn ones.
class _SelectionOption_Accessories5 : public Singleton<_SelectionOption_Accessories5, AccessoryCarousel> {
public:
    Objects Accessories5_Model_Main;
    int selectMainAccessories5 = 0;

    _SelectionOption_Accessories5() : Singleton(Wheel{Accessories5_Model_Main, selectMainAccessories5}) {}

    static void describe(Description<_SelectionOption_Accessories5>& description);
};

/// Tries an item on in either skin tone and offers that tone's select button. It stores nothing.
class Select_Access5_Skin : public SelectSoundPlayer {
public:
    Select_Access5_Skin();

    void tryOn(int tonedItem);

    static void describe(Description<Select_Access5_Skin>& description);

private:
    Row models_;
    Row selectButtons_;
};

}  // namespace holdout
