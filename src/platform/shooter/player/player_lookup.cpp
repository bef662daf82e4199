/*
 * Picks the player from the enrolled characters: the first one shown, in order of enrolment, is
 * remembered and returned, and candidates whose reference is empty are passed over.
 */
#include "platform/shooter/player/player_lookup.h"

#include "platform/shooter/character/character.h"

namespace holdout {

PlayerLookup::PlayerLookup(Scene& /*scene*/) {}

Character* PlayerLookup::player() {
    for (const Ref<Character>& candidate : candidates_) {
        if (candidate && candidate->object().isShown()) {
            player_ = candidate;
            break;
        }
    }
    return player_.get();
}

void PlayerLookup::enrol(Character& candidate) {
    candidates_.emplace_back(candidate);
}

}  // namespace holdout
