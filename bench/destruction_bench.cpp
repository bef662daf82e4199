#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "gameplay/destruction/destructible.h"
#include "platform/physics/physics.h"
#include "support/headless_game.h"

namespace holdout {
namespace {

using Zavtor::DestructibleSystem::DestructibleObject;

int objectCount(Scene& scene) {
    int count = 0;
    scene.root().visitAll([&](Object& /*object*/) { ++count; });
    return count;
}

/// That many shipped crates fractured in one frame. The time is the worst frame of the two seconds that
/// follow; the counters say what is left once the pieces have gone, beside a yard that never had crates.
void destruction(benchmark::State& state) {
    const auto crates = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto each : state) {
        HeadlessGame game;
        game.load(fmt::format(R"(
            local crate = require("combat.destructibles").crate
            local scene = {{
                {{ name = "Floor", {{ "BoxCollider", center = {{ 0, -0.5, 0 }}, size = {{ 200, 1, 200 }} }} }},
                require("rigs.player").camera(),
            }}
            for i = 1, {} do
                scene[#scene + 1] = crate {{ name = "Crate " .. i, position = {{ (i % 10) * 3, 0, (i // 10) * 3 }} }}
            end
            return scene)",
                              crates));
        game.wait(0.5);
        Scene& scene = game.scene();
        const int objectsWithout = objectCount(scene) - crates;
        const int bodiesWithout = scene.system<Physics>().bodyCount() - crates;
        for (const Ref<DestructibleObject>& crate : scene.root().getAllBelow<DestructibleObject>()) {
            crate->FractureThisObject();
        }
        double worst = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            game.frame();
            worst = std::max(worst,
                             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        state.SetIterationTime(worst);
        game.wait(6);  // the crates' pieces last 6 s
        state.counters["objectsLeft"] = objectCount(game.scene()) - objectsWithout;
        state.counters["bodiesLeft"] = game.scene().system<Physics>().bodyCount() - bodiesWithout;
    }
}
BENCHMARK(destruction)->Arg(50)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdout
