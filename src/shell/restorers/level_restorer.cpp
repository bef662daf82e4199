#include "shell/restorers/level_restorer.h"

#include <algorithm>

#include "platform/scene/description.h"
#include "shell/status/character_status.h"

namespace holdout {
namespace {

/// The offers of the first eight levels are always set right; the last two only once the player gets there.
constexpr std::size_t offersAlwaysSwitched = 8;

void applyLevel(std::size_t level) {
    UnlockObject_Level::LevelType = static_cast<int>(level);
    Status_plus::instance->Level_Hp = hitPointsOfLevel.at(level);
    Status_plus::instance->Update_Status();
}

}  // namespace

void UnlockObject_Level::Update_Level() {
    applyLevel(0);
    restore();  // It goes upward, so the highest level has the last word.
}

void UnlockObject_Level::showOwned(const Exhibit& exhibit) {
    // Levels count from 1, so a level's number is also the place of the next one's offer.
    const std::size_t level = placeOf(exhibit.item) + 1;
    const std::size_t switched = std::clamp(level + 1, offersAlwaysSwitched, exhibits.size());
    for (std::size_t place = 0; place < switched; ++place)
        exhibits[place].buyPanel->setActive(place == level);
    MaxLevel->setActive(level == exhibits.size());
    applyLevel(level);
}

void UnlockObject_Level::describe(Description<UnlockObject_Level>& description) {
    description.staticField("instance", instance)
        .staticField("LevelType", LevelType)
        .field("MaxLevel", &UnlockObject_Level::MaxLevel)
        .handler("Update_Level", &UnlockObject_Level::Update_Level);
    describeParts(description.as<Showcase>(), Family::Level, {Part::BuyPanel});
}

}  // namespace holdout
