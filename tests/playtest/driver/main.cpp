/*
 * Runs one Lua playtest script against a headless game and turns the outcome into an exit status.
 * Parsing the command line may already settle that status; otherwise the script gets its
 * functions, runs, and the game is finished. Errors travel as exceptions up to `main`, which
 * prints them and returns failure.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "playtest/driver/script.h"

namespace holdout {
namespace {

int playtest(const CommandLine& line) {
    HeadlessGame game(line.options);
    Script script(game);
    defineGameFunctions(script);
    definePhysicsFunctions(script);
    defineInterfaceFunctions(script);
    defineSceneFunctions(script);
    definePictureFunctions(script);
    defineStateFunctions(script);

    if (!line.options.scene.empty()) game.game().stage().requireScene(line.options.scene);
    try {
        script.run(line.script);
    } catch (const std::runtime_error&) {
        // The log is printed just on failure, without its info lines, and before the rethrow,
        // because the game is destroyed as the exception leaves this function.
        for (const std::string& logged : game.takeLog()) {
            if (!logged.starts_with("info:")) fmt::print(stderr, "{}\n", logged);
        }
        throw;
    }
    game.game().finish();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace holdout

int main(int argc, char** argv) {
    using holdout::CommandLine;
    try {
        const CommandLine line = CommandLine::parse(CommandLine::Program::Playtest, argc, argv);
        return line.exitStatus ? *line.exitStatus : holdout::playtest(line);
    } catch (const std::exception& error) {
        fmt::print(stderr, "holdout-playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
