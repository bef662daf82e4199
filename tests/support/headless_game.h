#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "support/temporary_folder.h"

namespace holdout {

/// The real game without a window, on a virtual clock, with its log kept. Unless the options name a save,
/// it has a temporary one.
class HeadlessGame {
public:
    explicit HeadlessGame(Options options = {});

    Game& game() const { return *game_; }
    Scene& scene() const { return game_->scene(); }
    Store& store() const { return service<Store>(); }

    template <class T>
    T& service() const {
        return game_->service<T>();
    }

    /// Loads a scene from Lua text, which may `require` the shipped builders. Runs no frame.
    void load(std::string_view source) const { game_->stage().loadSource("Test", source); }
    /// Loads a shipped scene. Runs no frame.
    void loadScene(std::string_view name) const { game_->stage().load(name); }

    /// Runs one frame; without a scene it first loads the one that the game starts in.
    void frame() const;
    /// Runs that much real time, and at least one frame.
    void wait(double seconds) const;
    void setFrameRate(double framesPerSecond) { frameRate_ = framesPerSecond; }

    /// Ends the game and makes a new one on the same save and wall clock, as a new process would.
    void restart();

    /// The log lines since the last call.
    std::vector<std::string> takeLog() { return std::exchange(log_, {}); }

private:
    void makeGame();

    TemporaryFolder folder_;
    Options options_;
    double frameRate_ = 60;
    std::vector<std::string> log_;
    std::unique_ptr<Game> game_;
};

}  // namespace holdout
