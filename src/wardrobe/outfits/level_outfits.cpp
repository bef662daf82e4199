/*
 * Picks and dresses the player's figure in a level from what the store holds. The stored outfit
 * code becomes a toned number, 1 to 26, which selects one of two rigs and then that rig's model
 * and head. The rig choice and the rigs themselves share the two series below, so the rig that is
 * switched on is also the one whose range contains the number. The second rig also reads its
 * pajama and underwear variants, each from a key of its own.
 */
#include "wardrobe/outfits/level_outfits.h"

#include "platform/store/store.h"
#include "wardrobe/outfits/outfit_choices.h"
#include "wardrobe/pattern/describe_series.h"

namespace holdout {
namespace {

// Outfits 1 to 11 in two tones, so toned numbers 1 to 22.
constexpr Series firstRigModels = outfits::models(1, outfits::pajama - 1);
// Toned numbers 23 to 26. The two ranges must meet without overlap: a shared number would switch
// on both rigs, a gap neither.
constexpr Series secondRigModels = outfits::models(outfits::pajama, outfits::underwear);

}  // namespace

void Character_Choice::onStart() {
    const std::optional<int> number = outfits::choice.stored(service<Store>(), ClothesNum);
    // A value that no option has leaves both rigs as the scene set them.
    if (!number) return;
    // Code 121 is toned number 23, so player_01 goes off here and player_02 on below.
    player_01->setActive(firstRigModels.has(*number));
    player_02->setActive(secondRigModels.has(*number));
}

void Character_Choice::describe(Description<Character_Choice>& description) {
    description.field("player_01", &Character_Choice::player_01)
        .field("player_02", &Character_Choice::player_02)
        .readOnly("ClothesNum", &Character_Choice::ClothesNum);
}

// ClothesNum is not yet initialized when the base is built. The base only binds a reference to it,
// and the first write comes in onStart.
Clothes_Choice_InGame::Clothes_Choice_InGame() : LevelLook(outfits::choice, outfits::models(), ClothesNum) {}

void Clothes_Choice_InGame::describe(Description<Clothes_Choice_InGame>& description) {
    describeModels(description.as<LevelLook>(), outfits::models());
    description.readOnly("ClothesNum", &Clothes_Choice_InGame::ClothesNum);
}

RigOutfit::RigOutfit(const Series& models) : LevelLook(outfits::choice, models, ClothesNum) {}

void RigOutfit::prepareFor(int tonedOutfit) {
    // LevelLook calls this only for a number within the rig's range, so the head of the rig that
    // lacks the outfit is not touched.
    showTone(toneOf(tonedOutfit), Face_W, Face_B);
}

void RigOutfit::describeRig(Description<RigOutfit> description, const Series& models) {
    describeModels(description.as<LevelLook>(), models);
    description.field("Face_W", &RigOutfit::Face_W)
        .field("Face_B", &RigOutfit::Face_B)
        .readOnly("ClothesNum", &RigOutfit::ClothesNum);
}

Clothes_Choice_InGame_1::Clothes_Choice_InGame_1() : RigOutfit(firstRigModels) {}

void Clothes_Choice_InGame_1::describe(Description<Clothes_Choice_InGame_1>& description) {
    // This has to be the series that the constructor used, because the described fields index the
    // row by its numbers.
    describeRig(description.as<RigOutfit>(), firstRigModels);
}

Clothes_Choice_InGame_2::Clothes_Choice_InGame_2()
    : RigOutfit(secondRigModels),
      pajamas_(outfits::pajamas.models),
      underwear_(outfits::underwearSets.models) {}

void Clothes_Choice_InGame_2::onStart() {
    // The base returns early when the outfit is not on this rig. The variants are applied all the
    // same, since they are stored apart from the outfit.
    RigOutfit::onStart();
    PajamaUpdate();
    UnderwareUpdate();
}

void Clothes_Choice_InGame_2::prepareFor(int tonedOutfit) {
    RigOutfit::prepareFor(tonedOutfit);
    // Toned numbers 23 and 24 both give item 12, the pajama; 25 and 26 give 13, the underwear.
    Main_Pajama->setActive(itemOfToned(tonedOutfit) == outfits::pajama);
    Main_Underware->setActive(itemOfToned(tonedOutfit) == outfits::underwear);
}

void Clothes_Choice_InGame_2::PajamaUpdate() {
    // The first variant is stored as 0 and the others as their own number: 0 gives 1, and 5 gives
    // 5. A stored 1 matches no option and changes nothing.
    const std::optional<int> variant = outfits::pajamas.choice.stored(service<Store>(), PajamaNum);
    if (variant) pajamas_.showOnly(*variant);
}

void Clothes_Choice_InGame_2::UnderwareUpdate() {
    const std::optional<int> variant = outfits::underwearSets.choice.stored(service<Store>(), UnderwareNum);
    if (variant) underwear_.showOnly(*variant);
}

void Clothes_Choice_InGame_2::describe(Description<Clothes_Choice_InGame_2>& description) {
    describeRig(description.as<RigOutfit>(), secondRigModels);
    describeRow(description, outfits::pajamas.models, &Clothes_Choice_InGame_2::pajamas_);
    describeRow(description, outfits::underwearSets.models, &Clothes_Choice_InGame_2::underwear_);
    description.field("Main_Pajama", &Clothes_Choice_InGame_2::Main_Pajama)
        .field("Main_Underware", &Clothes_Choice_InGame_2::Main_Underware)
        .readOnly("UnderwareNum", &Clothes_Choice_InGame_2::UnderwareNum)
        .readOnly("PajamaNum", &Clothes_Choice_InGame_2::PajamaNum)
        .handler("PajamaUpdate", &Clothes_Choice_InGame_2::PajamaUpdate)
        .handler("UnderwareUpdate", &Clothes_Choice_InGame_2::UnderwareUpdate);
}

}  // namespace holdout
