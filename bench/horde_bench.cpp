#include <benchmark/benchmark.h>

#include "support/headless_game.h"

namespace holdout {
namespace {

/// One frame, without drawing, of that many shipped zombies chasing the player over open, walkable ground:
/// brains, paths, physics and animation. The player does not fall, so that every size is measured chasing,
/// however many frames the measurement takes.
void horde(benchmark::State& state) {
    HeadlessGame game;
    game.load(fmt::format(R"(
        local layers = require("common.layers")
        local rig = require("rigs.player")
        local zombie = require("rigs.zombie")
        local zombies = require("character.zombies")
        local kinds = zombies.walkers
        local scene = {{
            {{ name = "Floor", {{ "BoxCollider", center = {{ 0, -0.5, 0 }}, size = {{ 200, 1, 200 }} }} }},
            {{ name = "Ways", {{ "NavigationMesh", size = {{ 200, 20, 200 }} }} }},
            rig.camera(),
            rig.player {{ position = {{ 0, 0, 0 }}, health = 1e6, figure = require("character.body")({{
                animations = require("character.animations.player"), isViewpoint = true }}) }},
        }}
        local count = {}
        local side = math.ceil(math.sqrt(count))
        for i = 1, count do
            local x, z = (i - 1) % side, (i - 1) // side
            table.insert(scene, zombie {{ name = "Zombie " .. i,
                position = {{ (x - side / 2) * 3, 0, 20 + z * 3 }},
                figure = zombies.body(kinds[(i - 1) % #kinds + 1]),
                brain = {{ SensorLayerMask = {{ layers.player, layers.world }}, AttackAtDistance = 1.8,
                    FieldOfView = {{ Radius = 150, Angle = 360 }}, destination = {{ 0, 0, 0 }} }} }})
        end
        return scene)",
                          state.range(0)));
    game.wait(2);  // under way, every path found

    for ([[maybe_unused]] auto each : state) game.frame();
}
BENCHMARK(horde)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdout
