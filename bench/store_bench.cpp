#include <benchmark/benchmark.h>

#include "support/headless_game.h"

namespace holdout {
namespace {

/// One read among as many keys as a finished game stores.
void store_read(benchmark::State& state) {
    HeadlessGame game;
    auto& store = game.service<Store>();
    for (int i = 0; i < 235; ++i) store.writeInt(fmt::format("SavedCashItem{}AD", i), i);

    for ([[maybe_unused]] auto each : state) benchmark::DoNotOptimize(store.readInt("SavedCashItem117AD"));
}
BENCHMARK(store_read);

}  // namespace
}  // namespace holdout
