/*
 * Keeps body armor, gloves and knee pads as three independent worn-or-not choices. Armor_Global
 * records a press and then asks the Armor_Choice instance to update that one piece, which reads
 * the stored choice back and passes its points to Status_plus. A private table of pieces lets one
 * routine serve all three. The level component reads the same choices once at start and only
 * switches models, so the Choice constants are what ties menu and level together.
 */
#include "wardrobe/slots/armor.h"

#include "platform/scene/description.h"
#include "platform/store/store.h"
#include "shell/status/character_status.h"

namespace holdout {
namespace {

// These two values serve both as the number a caller chooses and as the code that is stored, so
// the tables below must list the unworn option first and the worn one second.
constexpr int notWorn = 0;
constexpr int worn = 1;

// The values after the code are the hit points and the armor points: worn body armor gives 500 and
// 100, while a light piece gives 300 and 50.
constexpr auto heavyPiece = std::to_array<Option>({{notWorn}, {worn, 500, 100}});
constexpr auto lightPiece = std::to_array<Option>({{notWorn}, {worn, 300, 50}});

// The key names the saved entry. Gloves and knee pads can share one option table because their
// keys differ; respelling a key, even _KeePads, would cut it off from choices already saved.
constexpr Choice bodyArmor{.key = "_Armor", .firstNumber = notWorn, .options = heavyPiece};
constexpr Choice gloves{.key = "_Glove", .firstNumber = notWorn, .options = lightPiece};
constexpr Choice kneePads{.key = "_KeePads", .firstNumber = notWorn, .options = lightPiece};

}  // namespace

/// One piece's share of the preview's fields and of the character status.
struct Armor_Choice::Piece {
    // The reference members bind to the component's own fields, so a Piece is valid only as long
    // as its Armor_Choice and is built for immediate use.
    const Choice& choice;
    int& lastRead;
    // Pointers to members name the figure without naming a Status_plus object; showState applies
    // them to whichever instance is current when it runs.
    int Status_plus::*hitPoints;
    int Status_plus::*armorPoints;
    const Ref<Object>&mark, &model, &display, &wearButton, &takeOffButton;
};

// The order is part of the contract: the three single-piece updates pick their entry by index 0, 1
// or 2, and showFirstItem treats the front entry as the first item.
std::array<Armor_Choice::Piece, 3> Armor_Choice::pieces() {
    return {{
        {bodyArmor, ArmorNum, &Status_plus::Armor_Hp, &Status_plus::Armor_Status,  //
         MarkArmor, Armor_Model, Armor_Main, Armor_ON, Armor_OFF},
        {gloves, GloveNum, &Status_plus::Glove_Hp, &Status_plus::Glove_Status,  //
         MarkGlove, Glove_Model, Glove_Main, Glove_ON, Glove_OFF},
        {kneePads, KeePadsNum, &Status_plus::Keepads_Hp, &Status_plus::Keepads_Status,  //
         MarkKeePads, KeePads_Model, KeePads_Main, KeePads_ON, KeePads_OFF},
    }};
}

void Armor_Choice::showState(const Piece& piece, bool withModel) {
    const std::optional<int> number = piece.choice.stored(service<Store>(), piece.lastRead);
    // With no number to show, the piece keeps its current figures, mark, models and buttons.
    if (!number) return;

    const Option& option = piece.choice.option(*number);
    Status_plus& status = *Status_plus::instance;
    // Each figure is written before its own update call, so the update sees the new value. Gloves
    // stored as worn set Glove_Hp to 300 and Glove_Status to 50; taken off, they go back to the
    // figures of the unworn option.
    status.*piece.hitPoints = option.hitPoints;
    status.Update_Status();
    status.*piece.armorPoints = option.armorPoints;
    status.Update_Armor_Status();

    const bool isWorn = *number == worn;
    piece.mark->setActive(isWorn);
    if (withModel) {
        piece.model->setActive(isWorn);
        piece.display->setActive(isWorn);
    }
    // The two buttons are opposites, so just the one that would change the state is offered.
    piece.wearButton->setActive(!isWorn);
    piece.takeOffButton->setActive(isWorn);
}

// Also switches models and displays, unlike the single-piece updates, and so undoes what
// showFirstItem tried on.
void Armor_Choice::refresh() {
    for (const Piece& piece : pieces()) showState(piece, true);
}

void Armor_Choice::showFirstItem() {
    // The array is held in a local because the loops tell the first piece by its address. Both
    // loops must go by reference over this same array; a copied Piece or a second pieces() call
    // would never match. Marks, buttons and status figures are left alone, since trying on is not
    // wearing.
    const auto all = pieces();
    for (const Piece& piece : all) piece.model->setActive(&piece == &all.front());
    for (const Piece& piece : all) piece.display->setActive(&piece == &all.front());
}

void Armor_Choice::Update_Armorbody() {
    showState(pieces()[0], false);
}

void Armor_Choice::Update_Glove() {
    showState(pieces()[1], false);
}

void Armor_Choice::Update_KeePads() {
    showState(pieces()[2], false);
}

void Armor_Choice::describe(Description<Armor_Choice>& description) {
    description.staticField("instance", instance)
        .field("MarkArmor", &Armor_Choice::MarkArmor)
        .field("MarkGlove", &Armor_Choice::MarkGlove)
        .field("MarkKeePads", &Armor_Choice::MarkKeePads)
        .field("Armor_Model", &Armor_Choice::Armor_Model)
        .field("Glove_Model", &Armor_Choice::Glove_Model)
        .field("KeePads_Model", &Armor_Choice::KeePads_Model)
        .field("Armor_Main", &Armor_Choice::Armor_Main)
        .field("Glove_Main", &Armor_Choice::Glove_Main)
        .field("KeePads_Main", &Armor_Choice::KeePads_Main)
        .field("Armor_ON", &Armor_Choice::Armor_ON)
        .field("Armor_OFF", &Armor_Choice::Armor_OFF)
        .field("Glove_ON", &Armor_Choice::Glove_ON)
        .field("Glove_OFF", &Armor_Choice::Glove_OFF)
        .field("KeePads_ON", &Armor_Choice::KeePads_ON)
        .field("KeePads_OFF", &Armor_Choice::KeePads_OFF)
        .readOnly("ArmorNum", &Armor_Choice::ArmorNum)
        .readOnly("GloveNum", &Armor_Choice::GloveNum)
        .readOnly("KeePadsNum", &Armor_Choice::KeePadsNum)
        .handler("Update_Armor", &Armor_Choice::Update_Armor)
        .handler("Update_Armorbody", &Armor_Choice::Update_Armorbody)
        .handler("Update_Glove", &Armor_Choice::Update_Glove)
        .handler("Update_KeePads", &Armor_Choice::Update_KeePads)
        .handler("StartSelectArmor", &Armor_Choice::StartSelectArmor);
}

// The choice comes before the update because the update reads the stored state rather than taking
// the new value as an argument. It needs an Armor_Choice to have been created, as do the two
// methods below.
void Armor_Global::wearBodyArmor(bool on) {
    choose(bodyArmor, on ? worn : notWorn, ArmorType);
    Armor_Choice::instance->Update_Armorbody();
}

void Armor_Global::wearGloves(bool on) {
    choose(gloves, on ? worn : notWorn, GloveType);
    Armor_Choice::instance->Update_Glove();
}

void Armor_Global::wearKneePads(bool on) {
    choose(kneePads, on ? worn : notWorn, KeePadsType);
    Armor_Choice::instance->Update_KeePads();
}

void Armor_Global::describe(Description<Armor_Global>& description) {
    description.extends<SelectButtons>()
        .staticField("ArmorType", ArmorType)
        .staticField("GloveType", GloveType)
        .staticField("KeePadsType", KeePadsType)
        .handler("ArmorOn", &Armor_Global::ArmorOn)
        .handler("ArmorOff", &Armor_Global::ArmorOff)
        .handler("GloveOn", &Armor_Global::GloveOn)
        .handler("GloveOff", &Armor_Global::GloveOff)
        .handler("KeePadsOn", &Armor_Global::KeePadsOn)
        .handler("KeePadsOff", &Armor_Global::KeePadsOff);
}

void _SelectionOption_Armor::describe(Description<_SelectionOption_Armor>& description) {
    description.extends<Carousel>()
        .staticField("instance", instance)
        .field("Armor_Model", &_SelectionOption_Armor::Armor_Model)
        .readOnly("selectArmor", &_SelectionOption_Armor::selectArmor)
        .handler("NextArmor", &_SelectionOption_Armor::NextArmor)
        .handler("PreviousArmor", &_SelectionOption_Armor::PreviousArmor)
        .handler("Start_Selects_Armor", &_SelectionOption_Armor::Start_Selects_Armor);
}

void Armor_Choice_InGame::onStart() {
    // Switches a model by the stored number and leaves it as the scene set it when there is none.
    // Status_plus is not touched here.
    const auto dress = [this](const Choice& piece, const Ref<Object>& model, int& lastRead) {
        if (const auto number = piece.stored(service<Store>(), lastRead)) model->setActive(*number == worn);
    };
    dress(bodyArmor, Armor_Model, ArmorNum);
    dress(gloves, Glove_Model, GloveNum);
    dress(kneePads, KeePads_Model, KeePadsNum);
}

void Armor_Choice_InGame::describe(Description<Armor_Choice_InGame>& description) {
    description.field("Armor_Model", &Armor_Choice_InGame::Armor_Model)
        .field("Glove_Model", &Armor_Choice_InGame::Glove_Model)
        .field("KeePads_Model", &Armor_Choice_InGame::KeePads_Model)
        .readOnly("ArmorNum", &Armor_Choice_InGame::ArmorNum)
        .readOnly("GloveNum", &Armor_Choice_InGame::GloveNum)
        .readOnly("KeePadsNum", &Armor_Choice_InGame::KeePadsNum);
}

}  // namespace holdout
