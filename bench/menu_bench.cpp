#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "support/headless_game.h"

// Every allocation of the program, counted, so that a frame that should allocate nothing can show it.
namespace {
std::atomic<std::size_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

// The compiler cannot tell that these pair with the `new` above.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace holdout {
namespace {

/// One frame of the whole menu, with every shop, counter and button on it, while nothing changes.
void menu_frame(benchmark::State& state) {
    HeadlessGame game;
    game.loadScene("Mainmenu");
    game.wait(1);  // Past the status's first figures and the adverts of the start.

    const std::size_t before = allocations.load();
    for ([[maybe_unused]] auto each : state) game.frame();
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(menu_frame)->Unit(benchmark::kMicrosecond);

/// The menu from its file to the end of its first frame. The scene before it is put away untimed: taking it
/// down is that scene's cost, not the menu's.
void menu_load(benchmark::State& state) {
    HeadlessGame game;
    for ([[maybe_unused]] auto each : state) {
        game.loadScene("Mainmenu");
        game.frame();
        state.PauseTiming();
        game.load("return {}");
        state.ResumeTiming();
    }
}
BENCHMARK(menu_load)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdout
