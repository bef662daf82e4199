/*
 * Describes the helmet slot, where bare-headed is an option of its own, and adds hit points and
 * armor points to the usual choice. Helmet_Global::select records the number and refreshes the
 * Helmet_Choice instance, whose showFigures override passes the option's points to Status_plus.
 * The level look uses the same Slot but supplies no figures.
 */
#include "wardrobe/slots/helmet.h"

#include "shell/status/character_status.h"
#include "wardrobe/pattern/describe_series.h"

namespace holdout {
namespace {

// Number, position and code agree here, from 0 to 4. Helmets 2 and 3 give the same points and
// differ only in look.
constexpr auto helmets = std::to_array<Option>({
    {.code = 0},
    {.code = 1, .hitPoints = 150, .armorPoints = 20},
    {.code = 2, .hitPoints = 300, .armorPoints = 50},
    {.code = 3, .hitPoints = 300, .armorPoints = 50},
    {.code = 4, .hitPoints = 500, .armorPoints = 100},
});

// Handlers and marks start at 0, giving five names, because going without a helmet can be pressed
// and marked. Models and displays start at 1, as there is nothing to show for 0.
constexpr Slot helmet{
    .choice = {.key = "Helmet", .firstNumber = 0, .options = helmets},
    .handlers = numbered("Helmet_{n}", 0, 4),
    .marks = numbered("MarkHelmet{n}", 0, 4),
    .models = numbered("Helmet0{n}", 1, 4),
    .displays = numbered("Helmet_Main_{n}", 1, 4),
};

}  // namespace

Helmet_Choice::Helmet_Choice() : Singleton(helmet, HelmetNum) {}

void Helmet_Choice::showFigures(const Option& option) {
    Status_plus& status = *Status_plus::instance;
    // Each figure is set before the update that follows it. Helmet 4 sets Helmet_Hp to 500 and
    // Helmet_Status to 100.
    status.Helmet_Hp = option.hitPoints;
    status.Update_Status();
    status.Helmet_Status = option.armorPoints;
    status.Update_Armor_Status();
}

void Helmet_Choice::describe(Description<Helmet_Choice>& description) {
    describeSlot(description.as<SlotPreview>(), helmet);
    description.staticField("instance", instance)
        .readOnly("HelmetNum", &Helmet_Choice::HelmetNum)
        .handler("Update_Helmet", &Helmet_Choice::Update_Helmet)
        .handler("StartSelectHelmet", &Helmet_Choice::StartSelectHelmet);
}

void Helmet_Global::select(int number) {
    choose(helmet.choice, number, HelmetTrype);
    Helmet_Choice::instance->Update_Helmet();
}

void Helmet_Global::describe(Description<Helmet_Global>& description) {
    description.extends<SelectButtons>().staticField("HelmetTrype", HelmetTrype);
    describeHandlers(description, helmet.handlers, &Helmet_Global::select);
}

void _SelectionOption_Helmet::describe(Description<_SelectionOption_Helmet>& description) {
    description.extends<Carousel>()
        .staticField("instance", instance)
        .field("Helmet_Model", &_SelectionOption_Helmet::Helmet_Model)
        .readOnly("selectHelmet", &_SelectionOption_Helmet::selectHelmet)
        .handler("NextHelmet", &_SelectionOption_Helmet::NextHelmet)
        .handler("PreviousHelmet", &_SelectionOption_Helmet::PreviousHelmet)
        .handler("Start_Selects_Helmet", &_SelectionOption_Helmet::Start_Selects_Helmet);
}

Helmet_Choice_InGame::Helmet_Choice_InGame() : LevelLook(helmet, HelmetNum) {}

void Helmet_Choice_InGame::describe(Description<Helmet_Choice_InGame>& description) {
    describeModels(description.as<LevelLook>(), helmet.models);
    description.readOnly("HelmetNum", &Helmet_Choice_InGame::HelmetNum);
}

}  // namespace holdout
