#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace holdout {

/// How the game is to run. The defaults are those of the command line, but for the save.
struct Options {
    std::filesystem::path save;
    std::filesystem::path scenes = shippedScenes();
    std::string scene;     ///< Empty for the first in the build order.
    std::string probeUrl;  ///< Empty for the bundled page.
    std::uint64_t seed = 0;
    int width = 1280;
    int height = 720;

    /// The scenes/ folder beside the running program's bin/.
    static std::filesystem::path shippedScenes();
    /// holdout/save.db under the XDG data folder.
    static std::filesystem::path playerSave();
};

/// What a program was asked to do.
struct CommandLine {
    enum class Program { Game, Playtest };

    Options options;
    std::filesystem::path script;   ///< Only for a playtest.
    std::optional<int> exitStatus;  ///< Set when the help, the version or an error has been printed.

    static CommandLine parse(Program program, int argc, const char* const* argv);
};

}  // namespace holdout
