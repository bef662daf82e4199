#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace holdout {

class Character;

/// Brings zombies in, faster and faster, while it is switched on: the growing crowd of a level. Each one is
/// put at the top of the scene, so that switching the spawner off stops new ones and leaves the living be.
class ZombieSpawner : public Component {
public:
    std::vector<Template> zombies;  ///< The kinds, picked at random.
    /// The first ones, in this order, before any is picked from `zombies`: a level keeps its opening to the
    /// kinds that a player who has only just begun can take.
    std::vector<Template> openers;
    std::vector<Vec3> spots;     ///< m from the spawner, taken in turn.
    float firstDelay = 1;        ///< s of game time before the first.
    float interval = 6;          ///< s between the first two.
    float shortestInterval = 2;  ///< s between two at the most.
    float quickening = 0.25F;    ///< s that each one takes off the interval.
    int maximumAlive = 8;        ///< More wait until some have fallen.

    int spawnedCount() const { return spawned_; }
    int aliveCount();

    static void describe(Description<ZombieSpawner>& description);

private:
    void onStart() override;
    void onUpdate() override;
    void spawn();

    std::vector<Ref<Character>> living_;
    float untilNext_ = 0;
    float interval_ = 0;
    int spawned_ = 0;
};

}  // namespace holdout
