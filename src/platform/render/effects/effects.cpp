/*
 * Records bursts and streaks with their times of birth and death, and drops the expired ones as a
 * frame begins.
 */
#include "platform/render/effects/effects.h"

#include <algorithm>

#include "platform/core/game_time.h"

namespace holdout {

void Effects::emit(const std::shared_ptr<const ParticleEffect>& effect, const Vec3& position,
                   const Vec3& direction, float scale) {
    if (!effect) return;
    float life = 0;
    // The burst must outlast its longest-lived particle, whichever end of a spray's range is
    // larger.
    for (const Spray& spray : *effect) life = std::max({life, spray.life.x, spray.life.y});
    bursts_.push_back({effect, position, direction, scale, nextSeed_++, time_.now(), time_.now() + life});
}

void Effects::streak(const Vec3& from, const Vec3& to, float width, const Color& color, float seconds) {
    streaks_.push_back({from, to, width, color, time_.now(), time_.now() + seconds});
}

void Effects::beginFrame() {
    // Equality counts as over, so a streak of 0 seconds goes at the next call even if the clock
    // has stood still.
    const auto isOver = [now = time_.now()](const auto& effect) { return effect.death <= now; };
    std::erase_if(bursts_, isOver);
    std::erase_if(streaks_, isOver);
}

}  // namespace holdout
