/*
 * Turns the accessory roles into concrete components by fixing a slot number at compile time. A
 * button passes its choice through the slot's table and then refreshes that slot's preview through
 * the preview's static instance. The preview and carousel of slot 5 are not made from these
 * templates: toned_accessories.h defines them as classes of their own, under names that follow the
 * same scheme as the aliases.
 */
#pragma once

#include "platform/scene/description.h"
#include "wardrobe/accessories/accessory_roles.h"
#include "wardrobe/accessories/toned_accessories.h"
#include "wardrobe/pattern/singleton.h"

// The classes of the six accessory slots: each is a role, its slot's number and statics of its own.

namespace holdout {

// The slot number must be 1 to 6, the range that accessorySlot has tables for. It reaches the
// role's constructor through Singleton, and each number has an instance of its own.
template <int SlotNumber>
struct AccessoryPreviewOf : Singleton<AccessoryPreviewOf<SlotNumber>, AccessoryPreview> {
    AccessoryPreviewOf() : AccessoryPreviewOf::Singleton(SlotNumber) {}

    static void describe(Description<AccessoryPreviewOf>& description) {
        AccessoryPreview::describeAccessory(description.template as<AccessoryPreview>(), SlotNumber);
        description.staticField("instance", AccessoryPreviewOf::instance);
    }
};

// The preview is a parameter because slot 5 uses Accessories5_Choice, which does not come from
// AccessoryPreviewOf.
template <int SlotNumber, class SlotsPreview>
struct AccessoryButtonsOf : AccessoryButtons {
    // Being a static of the template, it is one value per slot, shared by all button components of
    // that slot. In AccessoryButtons it would be a single value for all six.
    static inline int AccessoriesTrype = 0;

    void select(int number) override {
        choose(accessorySlot(SlotNumber).choice, number, AccessoriesTrype);
        // This follows choose so that the preview refreshes with the new choice in place. The
        // slot's preview must have been created before a button is pressed.
        SlotsPreview::instance->refresh();
    }

    static void describe(Description<AccessoryButtonsOf>& description) {
        describeAccessory(description.template as<AccessoryButtons>(), SlotNumber, AccessoriesTrype);
    }
};

template <int SlotNumber>
struct AccessoryCarouselOf : Singleton<AccessoryCarouselOf<SlotNumber>, AccessoryCarousel> {
    static void describe(Description<AccessoryCarouselOf>& description) {
        AccessoryCarousel::describeAccessory(description.template as<AccessoryCarousel>(), SlotNumber);
        description.staticField("instance", AccessoryCarouselOf::instance);
    }
};

// A look has no static instance, unlike the preview and the carousel, so creating a second one
// displaces nothing.
template <int SlotNumber>
struct AccessoryLookOf : AccessoryLook {
    AccessoryLookOf() : AccessoryLook(SlotNumber) {}

    static void describe(Description<AccessoryLookOf>& description) {
        describeAccessory(description.template as<AccessoryLook>(), SlotNumber);
    }
};

using Accessories1_Choice = AccessoryPreviewOf<1>;
using Accessories2_Choice = AccessoryPreviewOf<2>;
using Accessories3_Choice = AccessoryPreviewOf<3>;
using Accessories4_Choice = AccessoryPreviewOf<4>;
using Accessories6_Choice = AccessoryPreviewOf<6>;

using Accessories1_Global = AccessoryButtonsOf<1, Accessories1_Choice>;
using Accessories2_Global = AccessoryButtonsOf<2, Accessories2_Choice>;
using Accessories3_Global = AccessoryButtonsOf<3, Accessories3_Choice>;
using Accessories4_Global = AccessoryButtonsOf<4, Accessories4_Choice>;
using Accessories5_Global = AccessoryButtonsOf<5, Accessories5_Choice>;
using Accessories6_Global = AccessoryButtonsOf<6, Accessories6_Choice>;

using _SelectionOption_Accessories1 = AccessoryCarouselOf<1>;
using _SelectionOption_Accessories2 = AccessoryCarouselOf<2>;
using _SelectionOption_Accessories3 = AccessoryCarouselOf<3>;
using _SelectionOption_Accessories4 = AccessoryCarouselOf<4>;
using _SelectionOption_Accessories6 = AccessoryCarouselOf<6>;

using Accessories1_Choice_InGame = AccessoryLookOf<1>;
using Accessories2_Choice_InGame = AccessoryLookOf<2>;
using Accessories3_Choice_InGame = AccessoryLookOf<3>;
using Accessories4_Choice_InGame = AccessoryLookOf<4>;
using Accessories5_Choice_InGame = AccessoryLookOf<5>;
using Accessories6_Choice_InGame = AccessoryLookOf<6>;

}  // namespace holdout
