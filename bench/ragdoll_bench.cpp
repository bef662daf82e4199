#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "platform/physics/physics.h"
#include "platform/shooter/health/health.h"
#include "platform/shooter/ragdoll/ragdoll_controller.h"
#include "support/headless_game.h"

namespace holdout {
namespace {

double secondsOf(const HeadlessGame& game) {
    const auto start = std::chrono::steady_clock::now();
    game.frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double meanFrame(const HeadlessGame& game, int frames) {
    double total = 0;
    for (int frame = 0; frame < frames; ++frame) total += secondsOf(game);
    return total / frames;
}

/// That many shipped zombies, standing 3 m apart, killed in one frame. The time is the worst frame while they
/// fall; the counters say how long they took to lie still, what a frame costs with them lying there beside
/// the same yard once they have gone, and how many bodies their going left behind.
void ragdolls(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto each : state) {
        HeadlessGame game;
        game.load(fmt::format(R"(
            local zombie = require("rigs.zombie")
            local zombies = require("character.zombies")
            local scene = {{
                {{ name = "Floor", {{ "BoxCollider", center = {{ 0, -0.5, 0 }}, size = {{ 200, 1, 200 }} }} }},
                require("rigs.player").camera(),
            }}
            for i = 1, {} do
                scene[#scene + 1] = zombie {{ name = "Zombie " .. i, position = {{ (i % 10) * 3, 0, (i // 10) * 3 }},
                    figure = zombies.body(zombies.walkers[i % #zombies.walkers + 1]), brain = {{ SensorLayerMask = {{}} }} }}
            end
            return scene)",
                              count));
        game.wait(1);
        Scene& scene = game.scene();
        const int bodiesWithout = scene.system<Physics>().bodyCount() - count * 12;
        const auto figures = scene.root().getAllBelow<RagdollController>();
        // The kills count to the first frame's time, as if one blast had dealt them in it.
        const auto killed = std::chrono::steady_clock::now();
        for (const Ref<Health>& health : scene.root().getAllBelow<Health>()) health->damage(1000);
        const double killing =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - killed).count();

        double worst = 0;
        int frames = 0;
        const auto moving = [&] {
            return std::ranges::any_of(
                figures, [](const Ref<RagdollController>& each) { return each->movingParts() > 0; });
        };
        for (; frames < 60 * 10 && (frames == 0 || moving()); ++frames) {
            worst = std::max(worst, secondsOf(game) + (frames == 0 ? killing : 0));
        }
        state.SetIterationTime(worst);
        state.counters["secondsToSleep"] = frames / 60.0;
        game.wait(1);
        const double still = meanFrame(game, 120);
        for (const Ref<RagdollController>& figure : figures) figure->object().destroy();
        game.wait(0.5);
        state.counters["msStillPerFrame"] = (still - meanFrame(game, 120)) * 1000;
        state.counters["bodiesLeft"] = scene.system<Physics>().bodyCount() - bodiesWithout;
    }
}
BENCHMARK(ragdolls)->Arg(50)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdout
