#include <benchmark/benchmark.h>

#include "platform/render/drawing/draw_list.h"
#include "platform/render/gpu/renderer.h"
#include "platform/render/gpu/screen.h"
#include "support/headless_game.h"

namespace holdout {
namespace {

/// A yard of crates, posts and a wall, with that many walking zombies in front of the camera.
constexpr std::string_view yard = R"(
    local palette, shapes = require("common.palette"), require("common.shapes")
    local zombies, body = require("character.zombies"), require("character.body")
    local props = {{ shapes.box({{ 0, -0.1, 0 }}, {{ 160, 0.2, 160 }}, palette.grass),
        shapes.box({{ 0, 0.01, 20 }}, {{ 6, 0.02, 80 }}, palette.asphalt) }}
    for i = 0, 59 do
        local x, z = (i % 10) * 6 - 27, math.floor(i / 10) * 9 + 6
        props[#props + 1] = shapes.box({{ x, 0.6, z }}, {{ 1.2, 1.2, 1.2 }}, palette.wood)
        props[#props + 1] = shapes.cylinder({{ x + 3, 1.5, z }}, {{ 0.5, 3, 0.5 }}, palette.steel, {{ sides = 6 }})
        props[#props + 1] = shapes.box({{ i * 3 - 90, 2, 70 }}, {{ 2.5, 4, 1 }}, palette.brick)
    end
    local objects = {{
        {{ name = "Air", {{ "Atmosphere" }} }},
        {{ name = "Eye", position = {{ 0, 2.4, -4 }}, rotation = {{ 14, 0, 0 }}, {{ "Camera" }} }},
        {{ name = "Yard", {{ "MeshRenderer", model = props }} }},
    }}
    for i = 1, {} do
        local kind = zombies.walkers[i % #zombies.walkers + 1]
        objects[#objects + 1] = {{ name = "Zombie", position = {{ (i % 8) * 1.5 - 5, 0, 4 + i // 8 * 2 }},
            rotation = {{ 0, 180, 0 }}, zombies.body(kind) }}
    end
    return objects)";

/// One frame of the yard drawn off screen at 1280 by 720 and waited for, as a frame loop would.
void drawn_yard(benchmark::State& state) {
    constexpr IVec2 size{1280, 720};
    HeadlessGame game;
    game.load(fmt::format(yard, state.range(0)));
    game.frame();
    Screen screen(ScreenKind::Offscreen, size, "Holdout");
    Renderer renderer;
    DrawList interface;
    renderer.draw(game.scene(), interface, size);

    for ([[maybe_unused]] auto each : state) {
        renderer.draw(game.scene(), interface, size);
        screen.present();
    }
}
BENCHMARK(drawn_yard)->Arg(0)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdout
