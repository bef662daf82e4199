/*
 * Turns the command line into a run of the windowed game and its exit status; a std::exception
 * thrown on the way is printed to stderr and becomes EXIT_FAILURE.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "app/game.h"
#include "app/window/frame_loop.h"

namespace holdout {
namespace {

int play(Options options) {
    // Options leaves the save path empty by default, so it is filled in before the game is built.
    if (options.save.empty()) options.save = Options::playerSave();
    Game game(options, Game::Clock::Real, [](const std::string& line) { fmt::print(stderr, "{}\n", line); });
    playInWindow(game);
    game.finish();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace holdout

int main(int argc, char** argv) {
    using holdout::CommandLine;
    try {
        const CommandLine line = CommandLine::parse(CommandLine::Program::Game, argc, argv);
        return line.exitStatus ? *line.exitStatus : holdout::play(line.options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "holdout: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
