#include <benchmark/benchmark.h>

#include "platform/animation/animator.h"
#include "support/headless_game.h"

namespace holdout {
namespace {

/// One frame of that many zombies between a shamble and a run, all near enough to be posed every frame.
void animated_crowd(benchmark::State& state) {
    HeadlessGame game;
    game.load(fmt::format(R"(
        local body, walker = require("character.body"), require("character.zombies").walkers[1]
        local crowd = {{}}
        for i = 1, {} do crowd[i] = {{ name = "Zombie", body({{ animations = walker.animations }}) }} end
        return crowd)",
                          state.range(0)));
    for (const Ref<Animator>& animator : game.scene().root().getAllBelow<Animator>()) {
        animator->set(AnimatorParameter::Speed, 2.0F);
    }

    for ([[maybe_unused]] auto each : state) game.frame();
}
BENCHMARK(animated_crowd)->Arg(1)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace holdout
