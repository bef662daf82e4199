/*
 * Holds what the accessory roles share whatever their slot: the preview's hit points and first
 * item, and the names under which scenes reach each role. The slot number picks the table and is
 * formatted into the names, so one description serves all the slots.
 */
#include "wardrobe/accessories/accessory_roles.h"

#include "shell/status/character_status.h"
#include "wardrobe/pattern/describe_series.h"

namespace holdout {

// Slots count from 1 and the status figures from 0, so option 1 of slot 3 puts its 150 hit points
// at index 2. The figure is assigned, not added, so a new choice replaces the slot's earlier one.
// Update_Status comes last, to work from the new figure.
void AccessoryPreview::showFigures(const Option& option) {
    Status_plus& status = *Status_plus::instance;
    status.Accessories.at(static_cast<std::size_t>(slot_ - 1)) = option.hitPoints;
    status.Update_Status();
}

void AccessoryPreview::showFirstItem() {
    // Slots 3 and 6 have a single item each and go on to the code below; the other slots that
    // reach this use the common way.
    if (displays_.has(firstItem + 1)) return SlotPreview::showFirstItem();

    // The display of a slot's only item is never switched; its mark is.
    marks_.showOnly(firstItem);
    models_.showOnly(firstItem);
}

void AccessoryPreview::describeAccessory(Description<AccessoryPreview> description, int slot) {
    describeSlot(description.as<SlotPreview>(), accessorySlot(slot));
    description.readOnly(accessoryReadingName(slot), &AccessoryPreview::AccessoriesNum)
        .handler(fmt::format("Update_Accessories{}", slot), &AccessoryPreview::refresh)
        .handler(fmt::format("StartSelectAccessories{}", slot), &AccessoryPreview::showFirstItem);
}

// The caller passes its own static as lastChosen, because this class is shared by all slots and
// has none. The reference has to stay valid beyond this call.
void AccessoryButtons::describeAccessory(Description<AccessoryButtons> description, int slot,
                                         int& lastChosen) {
    description.extends<SelectButtons>().staticField(fmt::format("Accessories{}Trype", slot), lastChosen);
    // The select named here is virtual, so each handler ends in the override of the concrete
    // slot's class.
    describeHandlers(description, accessorySlot(slot).handlers, &AccessoryButtons::select);
}

void AccessoryCarousel::describeAccessory(Description<AccessoryCarousel> description, int slot) {
    description.extends<Carousel>()
        .field(fmt::format("Accessories{}_Model", slot), &AccessoryCarousel::Accessories_Model)
        .readOnly(fmt::format("selectAccessories{}", slot), &AccessoryCarousel::selectAccessories)
        .handler(fmt::format("NextAccessories{}", slot), &AccessoryCarousel::next)
        .handler(fmt::format("PreviousAccessories{}", slot), &AccessoryCarousel::previous)
        .handler(fmt::format("Start_Selects_Accessories{}", slot), &AccessoryCarousel::rewind);
}

void AccessoryLook::describeAccessory(Description<AccessoryLook> description, int slot) {
    describeModels(description.as<LevelLook>(), accessorySlot(slot).models);
    description.readOnly(accessoryReadingName(slot), &AccessoryLook::AccessoriesNum);
}

}  // namespace holdout
