/*
 * Describes the hair slot once, as a constexpr Slot shared by the menu preview, the select buttons
 * and the level look. A press goes through Hair_Global::select, which records the choice and then
 * has the Hair_Choice instance refresh itself. The style count comes from the catalogue and sizes
 * the options and all four name series alike.
 */
#include "wardrobe/slots/hair.h"

#include "shell/catalogue/catalogue.h"
#include "wardrobe/pattern/describe_series.h"

namespace holdout {
namespace {

/// The first style is free, and the catalogue lists the others.
constexpr int styles = static_cast<int>(itemsOf(Family::Hair).size()) + 1;

constexpr Slot hair{
    .choice = {.key = "Hair", .options = firstStoredAsZero<styles>},
    .handlers = numbered("Hair_{n}", 1, styles),
    .marks = numbered("MarkHair{n}", 1, styles),
    .models = numbered("Hair0{n}", 1, styles),
    .displays = numbered("Hair_Buy_{n}", 1, styles),
};

}  // namespace

// Hair here is the member field, not the catalogue family. It gets its initial 0 only after the
// base is constructed, so the base must not read it in its constructor.
Hair_Choice::Hair_Choice() : Singleton(hair, Hair) {}

void Hair_Choice::describe(Description<Hair_Choice>& description) {
    describeSlot(description.as<SlotPreview>(), hair);
    description.staticField("instance", instance)
        .readOnly("Hair", &Hair_Choice::Hair)
        .handler("Update_Hair", &Hair_Choice::Update_Hair)
        .handler("StartSelectHair", &Hair_Choice::StartSelectHair);
}

void Hair_Global::select(int number) {
    // Passes the static HairTrype along with the number, and must precede the refresh, which would
    // otherwise show the previous choice.
    choose(hair.choice, number, HairTrype);
    Hair_Choice::instance->Update_Hair();
}

void Hair_Global::describe(Description<Hair_Global>& description) {
    description.extends<SelectButtons>().staticField("HairTrype", HairTrype);
    describeHandlers(description, hair.handlers, &Hair_Global::select);
}

void _SelectionOption_Hair::describe(Description<_SelectionOption_Hair>& description) {
    description.extends<Carousel>()
        .staticField("instance", instance)
        .field("Hair_Model", &_SelectionOption_Hair::Hair_Model)
        .readOnly("selectHair", &_SelectionOption_Hair::selectHair)
        .handler("NextHair", &_SelectionOption_Hair::NextHair)
        .handler("PreviousHair", &_SelectionOption_Hair::PreviousHair)
        .handler("Start_Selects_Hair", &_SelectionOption_Hair::Start_Selects_Hair);
}

Hair_Choice_InGame::Hair_Choice_InGame() : LevelLook(hair, Hair) {}

void Hair_Choice_InGame::describe(Description<Hair_Choice_InGame>& description) {
    describeModels(description.as<LevelLook>(), hair.models);
    description.readOnly("Hair", &Hair_Choice_InGame::Hair);
}

}  // namespace holdout
