/*
 * Advances both clocks once a frame and banks the game time in `unstepped_`, which `nextFixedStep`
 * then spends one step at a time until it returns false.
 */
#include "platform/core/game_time.h"

#include <algorithm>

namespace holdout {
namespace {

/// Rounding must not put off a step that is due exactly now.
constexpr double stepTolerance = 1e-6;

}  // namespace

void GameTime::startSlowMotion(float factor, float realSeconds) {
    slowMotion_ = factor;
    slowMotionEnd_ = realNow_ + realSeconds;
}

float GameTime::stepBlend() const {
    return std::clamp(static_cast<float>(unstepped_ / fixedStep), 0.0F, 1.0F);
}

void GameTime::beginFrame(double realSeconds) {
    // A stall counts as 0.1 s at most, so at normal speed it brings about five steps, not
    // hundreds.
    const double real = std::clamp(realSeconds, 0.0, longestFrame);
    const double game = real * scale_ * slowMotion();
    realNow_ += real;
    now_ += game;
    unstepped_ += game;
    realDelta_ = static_cast<float>(real);
    delta_ = static_cast<float>(game);
}

bool GameTime::nextFixedStep() {
    // The tolerance can leave `unstepped_` a hair below 0, which `stepBlend` clamps away.
    inFixedStep_ = !isFrozen() && unstepped_ + stepTolerance >= fixedStep;
    if (inFixedStep_) unstepped_ -= fixedStep;
    return inFixedStep_;
}

}  // namespace holdout
