#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace holdout {
namespace {

/// What one start of the program came to.
struct Start {
    double seconds = 0;
    double residentKilobytes = 0;
};

/// A pipe's two ends, closed however the start ends.
class Pipe {
public:
    Pipe() {
        if (pipe(ends_.data()) != 0) throw std::runtime_error("cannot make a pipe for the program's output");
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() {
        closeEnd(0);
        closeEnd(1);
    }

    int end(int which) const { return ends_.at(which); }
    void closeEnd(int which) {
        if (ends_.at(which) >= 0) close(ends_.at(which));
        ends_.at(which) = -1;
    }

private:
    std::array<int, 2> ends_{-1, -1};
};

/// Starts the game without a window (the playtest program, beside this one) in the menu, and times it up to
/// the line that its script writes at the end of the first frame: "Mainmenu <resident kB>".
Start startToMenu() {
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "holdout-playtest";
    const std::string script = HOLDOUT_BENCH_SCRIPTS "/menu_first_frame.lua";
    std::array<const char*, 7> arguments{
        program.c_str(), script.c_str(), "--scene", "Mainmenu", "--seed", "1", nullptr};
    Pipe output;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output.end(1), STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output.end(0));

    const auto begun = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr,
                                    const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error(fmt::format("cannot start {}", program.string()));
    output.closeEnd(1);

    std::string line;
    for (char letter = 0; line.find('\n') == std::string::npos && read(output.end(0), &letter, 1) == 1;) {
        line += letter;
    }
    const auto ended = std::chrono::steady_clock::now();
    int status = 0;
    waitpid(child, &status, 0);
    if (!line.starts_with("Mainmenu ") || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("{} did not reach the menu: '{}'", program.string(), line));
    }
    return {std::chrono::duration<double>(ended - begun).count(), std::stod(line.substr(9))};
}

/// From starting the program to the end of the menu's first frame, without a window, and the memory that is
/// resident then. Every start is a new process, so the libraries are loaded each time.
void menu_start(benchmark::State& state) {
    double resident = 0;
    for ([[maybe_unused]] auto each : state) {
        const Start start = startToMenu();
        state.SetIterationTime(start.seconds);
        resident = std::max(resident, start.residentKilobytes);
    }
    state.counters["residentMB"] = resident / 1024;
}
BENCHMARK(menu_start)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdout
