/*
 * Refreshes a slot's figures, marks and models from the store, or tries on its first item without
 * reading it.
 */
#include "wardrobe/pattern/preview.h"

#include "platform/store/store.h"
#include "wardrobe/pattern/describe_series.h"

namespace holdout {

SlotPreview::SlotPreview(const Slot& slot, int& lastRead)
    : marks_(slot.marks),
      models_(slot.models),
      displays_(slot.displays),
      choice_(slot.choice),
      lastRead_(lastRead) {}

void SlotPreview::refresh() {
    const std::optional<int> number = choice_.stored(service<Store>(), lastRead_);
    // An unknown value leaves everything shown as it was, though lastRead_ already holds it.
    if (!number) return;
    showFigures(choice_.option(*number));
    showMarks(*number);
    models_.showOnly(*number);
}

void SlotPreview::showFirstItem() {
    // Marks and figures keep showing the stored option, because nothing has been chosen yet.
    models_.showOnly(firstItem);
    displays_.showOnly(firstItem);
}

void SlotPreview::describeSlot(Description<SlotPreview> description, const Slot& slot) {
    describeRow(description, slot.marks, &SlotPreview::marks_);
    describeRow(description, slot.models, &SlotPreview::models_);
    describeRow(description, slot.displays, &SlotPreview::displays_);
}

}  // namespace holdout
