/*
 * Each update copies the current player's health into a bar and a whole number, and leaves both as
 * they are while there is no player.
 */
#include "gameplay/hud/player_display.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/health/health.h"
#include "platform/shooter/player/player_lookup.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace holdout {

void HealthDisplay::onUpdate() {
    const Character* player = system<PlayerLookup>().player();
    if (player == nullptr) return;
    const Health& health = player->health();
    // Health of 30 out of 120 fills the bar to 0.25; a maximum of 0 gives an empty bar instead of
    // a division by zero.
    bar->setFill(health.maximum > 0 ? health.current / health.maximum : 0);
    // Rounded up, so that a player with a sliver of health left never reads 0.
    const int points = static_cast<int>(std::ceil(std::max(health.current, 0.0F)));
    // The label is written only on a change; shown_ starts at -1, which points cannot be, so the
    // first update writes it.
    if (points != shown_) figure->setNumber(points);
    shown_ = points;
}

void HealthDisplay::describe(Description<HealthDisplay>& description) {
    description.field("bar", &HealthDisplay::bar).field("figure", &HealthDisplay::figure);
}

}  // namespace holdout
