/*
 * Shows two totals for the character, hit points and armor points, each built afresh from
 * contribution fields that other components write into the public members. At start, two routines
 * wait in parallel and then run one refresh each, so figures that arrive during the wait are in
 * the first totals shown. After that a refresh happens just when it is called, which is why a
 * changed contribution stays invisible until its writer asks for one.
 */
#include "shell/status/character_status.h"

#include <fmt/core.h>

#include <numeric>

#include "platform/scene/description.h"
#include "platform/ui/label.h"

namespace holdout {
namespace {

/// What the character has with nothing worn and no level owned.
constexpr int baseHitPoints = 400;
/// Long enough for every wardrobe preview and restorer to have pushed its figures at its start.
constexpr double settleSeconds = 0.5;

}  // namespace

// Sums from the base each time instead of adding to the last total, so repeated calls do no harm.
// With 50 in Clothes_Hp, 10 and 20 in two accessory slots and zeros elsewhere, the label shows 400
// + 50 + 30 = 480.
void Status_plus::Update_Status() {
    Status = baseHitPoints + Clothes_Hp + Helmet_Hp + Armor_Hp + Glove_Hp + Keepads_Hp + Level_Hp +
             std::accumulate(Accessories.begin(), Accessories.end(), 0);
    Status_text->setNumber(Status);
}

// There is no base value here: with all four contributions at zero, the label shows 0. The Hp
// fields play no part in this sum.
void Status_plus::Update_Armor_Status() {
    Armor_Status_Show = Helmet_Status + Armor_Status + Glove_Status + Keepads_Status;
    Atmot_text->setNumber(Armor_Status_Show);
}

void Status_plus::onStart() {
    startRoutine(Countdown());
    startRoutine(ArmorStatus());
}

// The wait runs on game time, so it stands still while the game's time is frozen.
Routine Status_plus::Countdown() {
    co_await gameSeconds(settleSeconds);
    Update_Status();
}

Routine Status_plus::ArmorStatus() {
    co_await gameSeconds(settleSeconds);
    Update_Armor_Status();
}

void Status_plus::describe(Description<Status_plus>& description) {
    description.staticField("instance", instance)
        .staticField("Status", Status)
        .staticField("Armor_Status_Show", Armor_Status_Show)
        .field("Status_text", &Status_plus::Status_text)
        .field("Atmot_text", &Status_plus::Atmot_text)
        .field("Clothes_Hp", &Status_plus::Clothes_Hp)
        .field("Helmet_Hp", &Status_plus::Helmet_Hp)
        .field("Armor_Hp", &Status_plus::Armor_Hp)
        .field("Glove_Hp", &Status_plus::Glove_Hp)
        .field("Keepads_Hp", &Status_plus::Keepads_Hp)
        .field("Level_Hp", &Status_plus::Level_Hp)
        .field("Helmet_Status", &Status_plus::Helmet_Status)
        .field("Armor_Status", &Status_plus::Armor_Status)
        .field("Glove_Status", &Status_plus::Glove_Status)
        .field("Keepads_Status", &Status_plus::Keepads_Status)
        .handler("Update_Status", &Status_plus::Update_Status)
        .handler("Update_Armor_Status", &Status_plus::Update_Armor_Status);
    // Slots count from 0 but the scene's names count from 1, so slot 0 becomes Accessories1. The
    // lambda captures the slot by value because it outlives the loop.
    for (std::size_t slot = 0; slot < 6; ++slot) {
        description.field(fmt::format("Accessories{}", slot + 1),
                          [slot](Status_plus& status) -> int& { return status.Accessories.at(slot); });
    }
}

}  // namespace holdout
