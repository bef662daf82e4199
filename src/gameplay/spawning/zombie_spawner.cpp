/*
 * Runs a countdown that copies a zombie template into the scene each time it ends, with shorter
 * waits as it goes on. The running count of spawns picks both the opener and the spot, while a
 * list of living characters holds the crowd to its maximum.
 */
#include "gameplay/spawning/zombie_spawner.h"

#include <algorithm>

#include "platform/scene/description.h"
#include "platform/shooter/ai/ai_brain.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/player/player_lookup.h"

namespace holdout {

// The interval is copied because the working value shrinks, and the configured one stays as set.
void ZombieSpawner::onStart() {
    untilNext_ = firstDelay;
    interval_ = interval;
}

int ZombieSpawner::aliveCount() {
    // Counting also prunes the gone and the dead, which is why this method is not const.
    std::erase_if(living_, [](const Ref<Character>& zombie) { return !zombie || zombie->isDead(); });
    return static_cast<int>(living_.size());
}

void ZombieSpawner::onUpdate() {
    if (zombies.empty() && openers.empty()) return;
    untilNext_ -= time().delta();
    // At the maximum the countdown stays run out, so a replacement comes on the first update that
    // finds room.
    if (untilNext_ > 0 || aliveCount() >= maximumAlive) return;
    spawn();
    untilNext_ = interval_;
    // With the defaults the waits run 6, 5.75, 5.5 and so on, reaching 2 after sixteen cuts.
    interval_ = std::max(shortestInterval, interval_ - quickening);
}

void ZombieSpawner::spawn() {
    const auto count = static_cast<std::size_t>(spawned_);
    // Without any zombies the openers repeat: with two of them, the third spawn (count 2) takes
    // index 0 again.
    const bool opening = count < openers.size() || zombies.empty();
    const Template& kind =
        opening ? openers[count % openers.size()]
                : zombies[static_cast<std::size_t>(random().integer(0, static_cast<int>(zombies.size())))];
    const Vec3 offset = spots.empty() ? Vec3{0} : spots[count % spots.size()];
    Object& zombie = kind.copy(object().toWorldPoint(offset), object().rotation());
    ++spawned_;
    // A newcomer makes for the player at once, so that hiding does not win.
    if (auto* brain = zombie.find<AiBrain>()) {
        if (Character* player = system<PlayerLookup>().player())
            brain->destination = player->object().position();
    }
    // A copy without a Character is spawned and counted in spawned_, but takes no place under the
    // maximum.
    if (auto* character = zombie.find<Character>()) living_.emplace_back(character);
}

void ZombieSpawner::describe(Description<ZombieSpawner>& description) {
    description.field("zombies", &ZombieSpawner::zombies)
        .field("openers", &ZombieSpawner::openers)
        .field("spots", &ZombieSpawner::spots)
        .field("firstDelay", &ZombieSpawner::firstDelay)
        .field("interval", &ZombieSpawner::interval)
        .field("shortestInterval", &ZombieSpawner::shortestInterval)
        .field("quickening", &ZombieSpawner::quickening)
        .field("maximumAlive", &ZombieSpawner::maximumAlive)
        .readOnly("spawnedCount", &ZombieSpawner::spawnedCount)
        .readOnly("aliveCount", &ZombieSpawner::aliveCount);
}

}  // namespace holdout
