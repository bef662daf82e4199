/*
 * Handles the fifth slot, where an item and a skin tone are chosen together. Some rows hold one
 * object per item and others one per item and tone, so a toned number has to be reduced to its
 * item before it reaches a row of the first kind. The series below both build the rows and name
 * them in the descriptions, which keeps the two in step.
 */
#include "wardrobe/accessories/toned_accessories.h"

#include "wardrobe/pattern/describe_series.h"

namespace holdout {
namespace {

// Starts at 1, so wearing nothing has no skin mark. The tone follows "Skin" directly here, but
// after an underscore in the try-on handlers; the patterns have to keep these spellings to match
// the scene's names.
constexpr Series skinMarks = inBothTones("Access5_{n}_Skin{tone}", 1, 2);
constexpr Series displayModels = numbered("Accessories5_{n}_MainModel", 1, 2);

constexpr Series tryOnHandlers = inBothTones("Access5_{n}_Skin_{tone}", 1, 2);
constexpr Series triedModels = inBothTones("Access5_{n}_{tone}", 1, 2);
constexpr Series selectButtons = inBothTones("USE_Access5_{n}_{tone}", 1, 2);

}  // namespace

Accessories5_Choice::Accessories5_Choice()
    : Singleton(tonedAccessorySlot), skinMarks_(skinMarks), displayModels_(displayModels) {}

// Both tones of an item share one item mark, while the skin mark tells them apart.
void Accessories5_Choice::showMarks(int number) {
    marks_.showOnly(itemOfToned(number));
    skinMarks_.showOnly(number);
}

// Shows the first item in tone W. The skin marks and worn models take the toned number, the two
// display rows the plain item number; mixing them up would pick the wrong object.
void Accessories5_Choice::showFirstItem() {
    constexpr int firstItemInW = tonedNumber(firstItem, SkinTone::W);
    skinMarks_.showOnly(firstItemInW);
    displays_.showOnly(firstItem);
    displayModels_.showOnly(firstItem);
    models_.showOnly(firstItemInW);
}

void Accessories5_Choice::describe(Description<Accessories5_Choice>& description) {
    describeAccessory(description.as<AccessoryPreview>(), tonedAccessorySlot);
    description.staticField("instance", instance);
    describeRow(description, skinMarks, &Accessories5_Choice::skinMarks_);
    describeRow(description, displayModels, &Accessories5_Choice::displayModels_);
}

// Adds the display models' wheel to the worn models' wheel, which describeAccessory has already
// named.
void _SelectionOption_Accessories5::describe(Description<_SelectionOption_Accessories5>& description) {
    describeAccessory(description.as<AccessoryCarousel>(), tonedAccessorySlot);
    description.staticField("instance", instance)
        .field("Accessories5_Model_Main", &_SelectionOption_Accessories5::Accessories5_Model_Main)
        .readOnly("selectMainAccessories5", &_SelectionOption_Accessories5::selectMainAccessories5);
}

Select_Access5_Skin::Select_Access5_Skin() : models_(triedModels), selectButtons_(selectButtons) {}

// Both rows get the same toned number, so the select button on offer belongs to the model being
// tried on.
void Select_Access5_Skin::tryOn(int tonedItem) {
    models_.showToneOfItem(tonedItem);
    selectButtons_.showToneOfItem(tonedItem);
    playSelectSound();
}

void Select_Access5_Skin::describe(Description<Select_Access5_Skin>& description) {
    description.extends<SelectSoundPlayer>();
    describeRow(description, triedModels, &Select_Access5_Skin::models_);
    describeRow(description, selectButtons, &Select_Access5_Skin::selectButtons_);
    describeHandlers(description, tryOnHandlers, &Select_Access5_Skin::tryOn);
}

}  // namespace holdout
