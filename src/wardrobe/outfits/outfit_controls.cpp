/*
 * Carries out the outfit buttons: selecting, trying on and browsing. Selecting writes the option
 * to the store and then has the Clothes_Choice preview read it back, so the menu character shows
 * what was saved. Trying on and browsing switch scene objects and leave the store alone. One
 * indexed method serves a whole series of buttons, with each handler name bound to its number.
 */
#include "wardrobe/outfits/outfit_controls.h"

#include "wardrobe/outfits/outfit_choices.h"
#include "wardrobe/outfits/outfit_preview.h"
#include "wardrobe/pattern/describe_series.h"

namespace holdout {
namespace {

// Toned number 3 becomes the handler "Clothes2_W".
constexpr Series selectHandlers = inBothTones("Clothes{n}_{tone}", 1, outfits::count);
constexpr Series tryOnHandlers = inBothTones("Clothes{n}_Skin_{tone}", 1, outfits::count);
// Spelled like the select handlers, but these names are the object fields of Select_Skin.
constexpr Series triedModels = inBothTones("Clothes{n}_{tone}", 1, outfits::count);

}  // namespace

void Clothes_Global::selectOutfit(int tonedOutfit) {
    // The save has to come before the update, which reads the store again. ClothesTrype receives
    // the code: toned number 3 leaves 21, and number 1 leaves 0.
    choose(outfits::choice, tonedOutfit, ClothesTrype);
    Clothes_Choice::instance->ClothesUpdate();
}

void Clothes_Global::selectPajama(int variant) {
    // Keeps the number, which differs from the code for the first variant: 1 here, 0 in the store.
    PajamaTrype = variant;
    // Writes the pajama's own key only, so picking a variant does not change which outfit is worn.
    choose(outfits::pajamas.choice, variant);
    Clothes_Choice::instance->PajamaUpdate();
}

void Clothes_Global::selectUnderwear(int variant) {
    UnderwareTrype = variant;
    choose(outfits::underwearSets.choice, variant);
    Clothes_Choice::instance->UnderwareUpdate();
}

void Clothes_Global::describe(Description<Clothes_Global>& description) {
    description.extends<SelectButtons>()
        .staticField("ClothesTrype", ClothesTrype)
        .staticField("PajamaTrype", PajamaTrype)
        .staticField("UnderwareTrype", UnderwareTrype);
    describeHandlers(description, selectHandlers, &Clothes_Global::selectOutfit);
    describeHandlers(description, outfits::pajamas.handlers, &Clothes_Global::selectPajama);
    describeHandlers(description, outfits::underwearSets.handlers, &Clothes_Global::selectUnderwear);
}

Select_Skin::Select_Skin() : models_(triedModels) {}

void Select_Skin::tryOn(int tonedOutfit) {
    const SkinTone tone = toneOf(tonedOutfit);
    // Switches just this item's two models; a model of another item that is on stays on.
    models_.showToneOfItem(tonedOutfit);
    showTone(tone, Face_W, Face_B);
    // True for toned numbers 1 and 2 only. For other outfits these two buttons keep their state.
    if (itemOfToned(tonedOutfit) == firstItem) showTone(tone, USE_Clothes1_W, USE_Clothes1_B);
    playSelectSound();
}

void Select_Skin::describe(Description<Select_Skin>& description) {
    description.extends<SelectSoundPlayer>()
        .field("Face_W", &Select_Skin::Face_W)
        .field("Face_B", &Select_Skin::Face_B)
        .field("USE_Clothes1_W", &Select_Skin::USE_Clothes1_W)
        .field("USE_Clothes1_B", &Select_Skin::USE_Clothes1_B);
    describeRow(description, triedModels, &Select_Skin::models_);
    describeHandlers(description, tryOnHandlers, &Select_Skin::tryOn);
}

// The wheels hold references to members that are constructed after the base, so the base may bind
// them here but not read them yet. Carousel appends SystemBuy as the fourth wheel.
_SelectionOption_Clothes::_SelectionOption_Clothes()
    : Singleton(
          {{Face, selectFace}, {Clothes_Main_Model, selectMain}, {Clothes_Model_Start, selectClothes}}) {}

void _SelectionOption_Clothes::describe(Description<_SelectionOption_Clothes>& description) {
    description.extends<Carousel>()
        .staticField("instance", instance)
        .field("Face", &_SelectionOption_Clothes::Face)
        .field("Clothes_Main_Model", &_SelectionOption_Clothes::Clothes_Main_Model)
        .field("Clothes_Model_Start", &_SelectionOption_Clothes::Clothes_Model_Start)
        .readOnly("selectFace", &_SelectionOption_Clothes::selectFace)
        .readOnly("selectMain", &_SelectionOption_Clothes::selectMain)
        .readOnly("selectClothes", &_SelectionOption_Clothes::selectClothes)
        .handler("NextClothes", &_SelectionOption_Clothes::NextClothes)
        .handler("PreviousClothes", &_SelectionOption_Clothes::PreviousClothes)
        .handler("Start_Selects_Clothes", &_SelectionOption_Clothes::Start_Selects_Clothes);
}

}  // namespace holdout
