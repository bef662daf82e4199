/*
 * Reads a stored choice once at start and shows its model, if this character carries it.
 */
#include "wardrobe/pattern/level_look.h"

#include "platform/store/store.h"
#include "wardrobe/pattern/describe_series.h"

namespace holdout {

LevelLook::LevelLook(const Choice& choice, const Series& models, int& lastRead)
    : choice_(choice), models_(models), lastRead_(lastRead) {}

void LevelLook::onStart() {
    const std::optional<int> number = choice_.stored(service<Store>(), lastRead_);
    // Without the range check, showOnly would switch every model off for a number outside the row.
    if (!number || !models_.has(*number)) return;
    prepareFor(*number);
    models_.showOnly(*number);
}

void LevelLook::describeModels(Description<LevelLook> description, const Series& models) {
    describeRow(description, models, &LevelLook::models_);
}

}  // namespace holdout
