/*
 * Keeps the menu character, its marks and the status figures in step with the stored outfit and
 * variants. A refresh turns each stored code into a number, and the rows switch their objects by
 * it: some rows count outfits, others count toned numbers, so one outfit number is converted for
 * each. The same refresh runs at start and after an outfit is selected, while a variant button
 * updates its own rows alone. Trying on the first item bypasses the store and the status.
 */
#include "wardrobe/outfits/outfit_preview.h"

#include "platform/store/store.h"
#include "shell/status/character_status.h"
#include "wardrobe/outfits/outfit_choices.h"
#include "wardrobe/pattern/describe_series.h"

namespace holdout {
namespace {

constexpr Series marks = numbered("MarkClothes{n}", 1, outfits::count);
// Toned number 3 gives "MarkClortes2_SkinW". The pattern is the name under which the field is
// described, so its spelling has to stay.
constexpr Series skinMarks = inBothTones("MarkClortes{n}_Skin{tone}", 1, outfits::count);
constexpr Series displays = numbered("Clothes_Main_{n}", 1, outfits::count);
constexpr Series menus = numbered("Clothes_Menu{n}", 1, outfits::count);

}  // namespace

Clothes_Choice::Clothes_Choice()
    : marks_(marks),
      skinMarks_(skinMarks),
      displays_(displays),
      models_(outfits::models()),
      menus_(menus),
      pajamas_(outfits::pajamas.models),
      pajamaMarks_(outfits::pajamas.marks),
      underwear_(outfits::underwearSets.models),
      underwearMarks_(outfits::underwearSets.marks) {}

void Clothes_Choice::refresh() {
    // An unknown outfit value skips the outfit but not the variants, which have their own keys.
    if (const auto number = outfits::choice.stored(service<Store>(), ClothesNum)) showOutfit(*number);
    PajamaUpdate();
    UnderwareUpdate();
}

void Clothes_Choice::showOutfit(int tonedOutfit) {
    Status_plus& status = *Status_plus::instance;
    // The total must be set before Update_Status is called. Toned number 5 is outfit 3 in W and
    // gives 150 hit points; number 24 is outfit 12 in B and gives 300.
    status.Clothes_Hp = outfits::choice.option(tonedOutfit).hitPoints;
    status.Update_Status();

    // This row counts outfits, not toned numbers: 5 and 6 both mark outfit 3.
    marks_.showOnly(itemOfToned(tonedOutfit));
    // Only the pair of this outfit changes, so every other outfit keeps the skin mark it had.
    skinMarks_.showToneOfItem(tonedOutfit);
    showTone(toneOf(tonedOutfit), Face_W, Face_B);
    displays_.showOnly(itemOfToned(tonedOutfit));
    models_.showToneOfItem(tonedOutfit);
}

void Clothes_Choice::PajamaUpdate() {
    showVariant(outfits::pajamas.choice, PajamaNum, pajamas_, pajamaMarks_);
}

void Clothes_Choice::UnderwareUpdate() {
    showVariant(outfits::underwearSets.choice, UnderwareNum, underwear_, underwearMarks_);
}

void Clothes_Choice::showVariant(const Choice& choice, int& lastRead, const Row& models, const Row& marks) {
    // The member behind lastRead takes the raw value even when it matches no option; models and
    // marks then stay as they are.
    const std::optional<int> variant = choice.stored(service<Store>(), lastRead);
    if (!variant) return;
    models.showOnly(*variant);
    marks.showOnly(*variant);
}

void Clothes_Choice::showFirstItem() {
    // Item 1 in W is toned number 1.
    constexpr int firstItemInW = tonedNumber(firstItem, SkinTone::W);
    // Unlike showOutfit, this switches off the models of all other outfits too, leaving one of the
    // 26 on.
    models_.showOnly(firstItemInW);
    skinMarks_.showOnly(firstItemInW);
    showTone(SkinTone::W, Face_W, Face_B);
    // The menu pages are reset here and are not touched by refresh. The outfit marks are left
    // alone, as they show what is stored.
    menus_.showOnly(firstItem);
    displays_.showOnly(firstItem);
}

// Each row is described with the series it was built from; a longer series would index past the
// row's end and throw.
void Clothes_Choice::describe(Description<Clothes_Choice>& description) {
    describeRow(description, marks, &Clothes_Choice::marks_);
    describeRow(description, skinMarks, &Clothes_Choice::skinMarks_);
    describeRow(description, displays, &Clothes_Choice::displays_);
    describeRow(description, outfits::models(), &Clothes_Choice::models_);
    describeRow(description, menus, &Clothes_Choice::menus_);
    describeRow(description, outfits::pajamas.models, &Clothes_Choice::pajamas_);
    describeRow(description, outfits::pajamas.marks, &Clothes_Choice::pajamaMarks_);
    describeRow(description, outfits::underwearSets.models, &Clothes_Choice::underwear_);
    describeRow(description, outfits::underwearSets.marks, &Clothes_Choice::underwearMarks_);
    description.staticField("instance", instance)
        .field("Face_W", &Clothes_Choice::Face_W)
        .field("Face_B", &Clothes_Choice::Face_B)
        .readOnly("ClothesNum", &Clothes_Choice::ClothesNum)
        .readOnly("UnderwareNum", &Clothes_Choice::UnderwareNum)
        .readOnly("PajamaNum", &Clothes_Choice::PajamaNum)
        .handler("ClothesUpdate", &Clothes_Choice::ClothesUpdate)
        .handler("PajamaUpdate", &Clothes_Choice::PajamaUpdate)
        .handler("UnderwareUpdate", &Clothes_Choice::UnderwareUpdate)
        .handler("StartSelectClothes", &Clothes_Choice::StartSelectClothes);
}

}  // namespace holdout
