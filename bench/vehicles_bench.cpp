#include <benchmark/benchmark.h>

#include "gameplay/vehicles/vehicle.h"
#include "support/headless_game.h"

namespace holdout {
namespace {

/// One frame with that many cars driven in circles on a wide floor, each with its four wheels, checks and
/// anti-roll bars. The budget is a millisecond for twenty.
void vehicles(benchmark::State& state) {
    HeadlessGame game;
    game.load(fmt::format(R"(
        local car = require("vehicles.car")
        local scene = {{ {{ name = "Floor", {{ "BoxCollider", center = {{ 0, -0.5, 0 }}, size = {{ 800, 1, 800 }} }} }} }}
        for i = 1, {} do
            scene[#scene + 1] = car {{ name = "Car " .. i, position = {{ (i % 5) * 40 - 80, 0, (i // 5) * 40 - 80 }} }}
        end
        return scene)",
                          state.range(0)));
    const auto cars = game.scene().root().getAllBelow<Zavtor::VehicleSystem::Vehicle>();
    for (const auto& each : cars) {
        each->IsOn = true;
        each->UseDefaultInputs = false;
    }
    const auto steer = [&] {
        for (const auto& each : cars) {
            each->setThrottle(0.6F);
            each->setSteer(0.5F);
        }
    };
    for (int i = 0; i < 120; ++i) {
        steer();
        game.frame();
    }
    for ([[maybe_unused]] auto each : state) {
        steer();
        game.frame();
    }
}
BENCHMARK(vehicles)->Name("vehicles")->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace holdout
