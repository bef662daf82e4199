#pragma once

#include "wardrobe/accessories/accessory_slots.h"
#include "wardrobe/pattern/carousel.h"
#include "wardrobe/pattern/level_look.h"
#include "wardrobe/pattern/preview.h"
#include "wardrobe/pattern/select_buttons.h"

// The four roles of any accessory slot. Scenes know each member by its name here with the slot's number
// after "Accessories".

namespace holdout {

/// The menu character's accessory in one slot, with its hit points.
class AccessoryPreview : public SlotPreview {
public:
    int AccessoriesNum = 0;

    void showFirstItem() override;

    static void describeAccessory(Description<AccessoryPreview> description, int slot);

protected:
    explicit AccessoryPreview(int slot) : SlotPreview(accessorySlot(slot), AccessoriesNum), slot_(slot) {}

private:
    void showFigures(const Option& option) override;

    int slot_;
};

/// Chooses one of a slot's accessories, or with 0 none.
class AccessoryButtons : public SelectButtons {
public:
    virtual void select(int number) = 0;

    static void describeAccessory(Description<AccessoryButtons> description, int slot, int& lastChosen);
};

/// Browses a slot's accessories.
class AccessoryCarousel : public Carousel {
public:
    Objects Accessories_Model;
    int selectAccessories = 0;

    static void describeAccessory(Description<AccessoryCarousel> description, int slot);

protected:
    AccessoryCarousel() : Carousel({{Accessories_Model, selectAccessories}}) {}
    /// With one more wheel, which turns first.
    explicit AccessoryCarousel(Wheel first) : Carousel({first, {Accessories_Model, selectAccessories}}) {}
};

/// The level character's accessory in one slot.
class AccessoryLook : public LevelLook {
public:
    int AccessoriesNum = 0;

    static void describeAccessory(Description<AccessoryLook> description, int slot);

protected:
    explicit AccessoryLook(int slot) : LevelLook(accessorySlot(slot), AccessoriesNum) {}
};

}  // namespace holdout
