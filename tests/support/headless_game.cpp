/*
 * Builds the game on a virtual clock, steps it at a set frame rate and rebuilds it on the same
 * save.
 */
#include "support/headless_game.h"

#include <algorithm>
#include <cmath>

namespace holdout {

HeadlessGame::HeadlessGame(Options options) : options_(std::move(options)) {
    if (options_.save.empty()) options_.save = folder_.path() / "save.db";
    makeGame();
}

void HeadlessGame::frame() const {
    if (!game_->stage().hasScene()) game_->start();
    game_->runFrame(1 / frameRate_);
}

void HeadlessGame::wait(double seconds) const {
    // At 60 frames a second, 0.5 seconds is 30 frames, and 0 seconds still gives 1.
    for (long frames = std::max(1L, std::lround(seconds * frameRate_)); frames > 0; --frames) frame();
}

void HeadlessGame::restart() {
    // Copied, because the clock belongs to the game that is about to be destroyed.
    const WallClock clock = service<WallClock>();
    game_.reset();
    makeGame();
    service<WallClock>() = clock;
}

void HeadlessGame::makeGame() {
    game_ = std::make_unique<Game>(options_, Game::Clock::Virtual,
                                   [this](const std::string& line) { log_.push_back(line); });
}

}  // namespace holdout
