/*
 * Turns the command line into `Options` and finds the default places for scenes and the save. Each
 * checked option has a setter that throws `CLI::ValidationError`; `parse()` catches it with the
 * library's own errors and turns it into an exit status, so a bad command line does not throw out
 * of it.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <random>

namespace holdout {
namespace {

constexpr int smallestSide = 200;  // Pixels.
constexpr int largestSide = 8192;
constexpr int usageError = 2;

// Accepts the text only if all of it is one number that fits the type. Empty text, "12a", "+5" and
// an overflowing value give nothing, and so does "-5" for an unsigned type.
template <class Number>
std::optional<Number> numberIn(std::string_view text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// "1280x720" splits at the x into 1280 and 720. A missing x or an unreadable side counts as 0,
// which is below the smallest side, so one check rejects every bad form; "1280x720x2" fails
// because "720x2" is not a number.
void setSize(Options& options, std::string_view text) {
    const std::size_t cross = text.find('x');
    options.width = numberIn<int>(text.substr(0, cross)).value_or(0);
    options.height = cross == std::string_view::npos ? 0 : numberIn<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(options.width, options.height) < smallestSide ||
        std::max(options.width, options.height) > largestSide) {
        throw CLI::ValidationError(
            "--size", fmt::format("'{}' is not a size such as 1280x720, with sides of {} to {}", text,
                                  smallestSide, largestSide));
    }
}

void setSeed(Options& options, std::string_view text) {
    const auto seed = numberIn<std::uint64_t>(text);
    if (!seed)
        throw CLI::ValidationError("--seed", fmt::format("'{}' is not a whole number of 0 or more", text));
    options.seed = *seed;
}

void setProbeUrl(Options& options, const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("file:/")) {
        throw CLI::ValidationError("--probe-url",
                                   fmt::format("'{}' is not an http, https or file address", url));
    }
    options.probeUrl = url;
}

void declareOptions(CLI::App& app, Options& options) {
    // Wraps a setter as an option callback. It holds `options` by reference, so they must outlive
    // the parsing.
    const auto addChecked = [&](const char* name, auto set, const char* help) {
        return app.add_option_function<std::string>(
            name, [&options, set](const std::string& text) { set(options, text); }, help);
    };
    app.set_version_flag("--version", "Holdout " HOLDOUT_VERSION);
    app.add_option("--save", options.save, "The save file")->option_text("FILE");
    app.add_option("--scenes", options.scenes, "The folder of scene files")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    app.add_option("--scene", options.scene, "The scene to start in")->option_text("NAME");
    addChecked("--probe-url", setProbeUrl, "The page that the connectivity check fetches")
        ->option_text("URL");
    addChecked("--seed", setSeed, "Makes the random choices repeatable")->option_text("N");
    addChecked("--size", setSize, "The window's size (1280x720)")->option_text("WxH");
}

}  // namespace

std::filesystem::path Options::shippedScenes() {
    // Goes up two levels from the executable's real path: /opt/game/bin/holdout gives
    // /opt/game/scenes, whatever the working directory is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "scenes";
}

std::filesystem::path Options::playerSave() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value != nullptr ? value : "");
    };
    const std::filesystem::path data = variable("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME is passed over for .local/share in the home folder.
    return (data.is_absolute() ? data : variable("HOME") / ".local/share") / "holdout/save.db";
}

CommandLine CommandLine::parse(Program program, int argc, const char* const* argv) {
    const bool isPlaytest = program == Program::Playtest;
    CommandLine line;
    // Drawn before parsing, so that `--seed` can overwrite it.
    line.options.seed = std::random_device()();

    CLI::App app(
        isPlaytest ? "Runs Holdout without a window under a Lua script." : "Holdout, a zombie shooter.",
        isPlaytest ? "holdout-playtest" : "holdout");
    declareOptions(app, line.options);
    if (isPlaytest)
        app.add_option("script", line.script, "The Lua script")->required()->check(CLI::ExistingFile);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        line.exitStatus = app.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        line.exitStatus = usageError;
    }
    return line;
}

}  // namespace holdout
