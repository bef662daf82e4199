/*
 * Raises a character's health once, when the component starts, by the figure for the owned level
 * or by a fixed amount.
 */
#include "wardrobe/hand_off/health_bonus.h"

#include "platform/scene/description.h"
#include "platform/shooter/health/health.h"
#include "shell/restorers/level_restorer.h"

namespace holdout::Zavtor {
namespace {

/// A character at full health stays at full health.
void raise(Health& health, int bonus) {
    // Both figures rise by the same bonus, so damage already taken is kept: 40 of 100 with a bonus
    // of 50 becomes 90 of 150.
    health.current += static_cast<float>(bonus);
    health.maximum += static_cast<float>(bonus);
}

}  // namespace

void Choice_Level::onStart() {
    // The level is read only here, so it must be set before this component starts; later changes
    // have no effect.
    LevelImport = UnlockObject_Level::LevelType;
    // A level outside the table gives no bonus and leaves Character untouched, though LevelImport
    // still shows the value read. std::ssize is signed, so the comparison with an int stays
    // signed.
    if (LevelImport < 0 || LevelImport >= std::ssize(hitPointsOfLevel)) return;
    raise(*Character, hitPointsOfLevel[static_cast<std::size_t>(LevelImport)]);
}

void Choice_Level::describe(Description<Choice_Level>& description) {
    description.field("Character", &Choice_Level::Character)
        .readOnly("LevelImport", &Choice_Level::LevelImport);
}

void HP_ADD::onStart() {
    raise(*Character, amountHP);
}

void HP_ADD::describe(Description<HP_ADD>& description) {
    description.field("Character", &HP_ADD::Character).field("amountHP", &HP_ADD::amountHP);
}

}  // namespace holdout::Zavtor
