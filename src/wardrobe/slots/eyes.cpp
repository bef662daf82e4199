/*
 * Describes the eye slot once, as a constexpr Slot, and builds the menu preview, the select
 * buttons and the level look from it. A press reaches Eyes_Global::select, which records the
 * choice and then refreshes the Eyes_Choice instance. The number of styles follows the catalogue,
 * so the option table and the name series grow together.
 */
#include "wardrobe/slots/eyes.h"

#include "shell/catalogue/catalogue.h"
#include "wardrobe/pattern/describe_series.h"

namespace holdout {
namespace {

/// The first style is free, and the catalogue lists the others.
constexpr int styles = static_cast<int>(itemsOf(Family::Eyes).size()) + 1;

/// Each style is stored as its number less one.
constexpr auto eyeStyles = [] {
    // The position in the table is the style number less one, and the code equals the position:
    // style 1 is stored as 0 and style 7 as 6. Reordering the entries would change the meaning of
    // existing saves.
    std::array<Option, styles> options{};
    for (int code = 0; code < styles; ++code) options.at(static_cast<std::size_t>(code)) = {code};
    return options;
}();

// For style 3 the series give the handler Eyes3, the mark MarkEyes03, the model Eyes03 and the
// display Eyes_Buy_3. The 0 belongs to the pattern.
constexpr Slot eyes{
    .choice = {.key = "Eyes", .options = eyeStyles},
    .handlers = numbered("Eyes{n}", 1, styles),
    .marks = numbered("MarkEyes0{n}", 1, styles),
    .models = numbered("Eyes0{n}", 1, styles),
    .displays = numbered("Eyes_Buy_{n}", 1, styles),
};

}  // namespace

// The base is constructed before EyesNum receives its initial 0, so it may bind to the field here
// but must not read it yet.
Eyes_Choice::Eyes_Choice() : Singleton(eyes, EyesNum) {}

void Eyes_Choice::describe(Description<Eyes_Choice>& description) {
    describeSlot(description.as<SlotPreview>(), eyes);
    description.staticField("instance", instance)
        .readOnly("EyesNum", &Eyes_Choice::EyesNum)
        .handler("Update_Eyes", &Eyes_Choice::Update_Eyes)
        .handler("StartSelectEyes", &Eyes_Choice::StartSelectEyes);
}

void Eyes_Global::select(int number) {
    choose(eyes.choice, number);
    Eyes_Choice::instance->Update_Eyes();
}

void Eyes_Global::describe(Description<Eyes_Global>& description) {
    description.extends<SelectButtons>();
    // Every name in the series leads to the same method with its own number, so Eyes3 calls
    // select(3).
    describeHandlers(description, eyes.handlers, &Eyes_Global::select);
}

void _SelectionOption_Eyes::describe(Description<_SelectionOption_Eyes>& description) {
    description.extends<Carousel>()
        .staticField("instance", instance)
        .field("Eyes_Model", &_SelectionOption_Eyes::Eyes_Model)
        .readOnly("selectEyes", &_SelectionOption_Eyes::selectEyes)
        .handler("NextEyes", &_SelectionOption_Eyes::NextEyes)
        .handler("PreviousEyes", &_SelectionOption_Eyes::PreviousEyes)
        .handler("Start_Selects_Eyes", &_SelectionOption_Eyes::Start_Selects_Eyes);
}

Eyes_Choice_Player::Eyes_Choice_Player() : LevelLook(eyes, EyesNum) {}

void Eyes_Choice_Player::describe(Description<Eyes_Choice_Player>& description) {
    describeModels(description.as<LevelLook>(), eyes.models);
    description.readOnly("EyesNum", &Eyes_Choice_Player::EyesNum);
}

}  // namespace holdout
