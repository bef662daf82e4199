/*
 * Times the drawing of a Lua-built yard off screen, once with a varying number of zombies and once
 * in the middle of a fight. Both benchmarks load the scene, run it to a chosen moment, draw it
 * once untimed and then draw that same moment again and again, so the simulation's cost stays out
 * of the figure. The yard is a format string with two slots, the zombie count and extra objects,
 * so its own braces are doubled; the fight is put in as an argument and keeps single ones.
 */
#include <benchmark/benchmark.h>

#include "platform/render/drawing/draw_list.h"
#include "platform/render/effects/particle.h"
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
    for _, extra in ipairs({{ {} }}) do objects[#objects + 1] = extra end
    return objects)";

/// What a fight throws into the yard: smoke and fire, shots, hits on flesh and on metal, and a grenade.
constexpr std::string_view fight = R"(
    (function()
        local effects = require("common.effects")
        local list = {}
        local function emit(effect, rate, x, y, z, pitch)
            list[#list + 1] = { name = "Emitter", position = { x, y, z }, rotation = { pitch or 0, 0, 0 },
                { "ParticleEmitter", effect = effect, rate = rate } }
        end
        for i = 0, 3 do emit(effects.smoke, 5, i * 4 - 6, 0.5, 14) end
        for i = 0, 1 do emit(effects.fire, 14, i * 5 - 5, 0.3, 14) end
        emit(effects.muzzleFlash, 10, 0.4, 1.3, -2.5, 80)
        for i = 0, 3 do emit(effects.blood, 5, i * 1.5 - 2, 1.3, 3.6, -90) end
        for i = 0, 2 do emit(effects.sparks, 5, i * 3 - 3, 1, 9, -90) end
        emit(effects.explosion, 1, 3, 0, 16)
        return table.unpack(list)
    end)())";

/// One frame of the yard drawn off screen at 1280 by 720 and waited for, as a frame loop would.
void drawn_yard(benchmark::State& state) {
    constexpr IVec2 size{1280, 720};
    HeadlessGame game;
    // The empty second argument leaves the list of extra objects empty, so 30 zombies make a scene
    // of 33 objects: air, camera, yard and the zombies.
    game.load(fmt::format(yard, state.range(0), ""));
    // The scene's only step: the timed loop below draws without calling `frame()`.
    game.frame();
    Screen screen(ScreenKind::Offscreen, size, "Holdout");
    Renderer renderer;
    // Stays empty, so only the scene itself is measured.
    DrawList interface;
    // Drawn once untimed, so that work needed only for a first draw does not count.
    renderer.draw(game.scene(), interface, size);

    for ([[maybe_unused]] auto each : state) {
        renderer.draw(game.scene(), interface, size);
        screen.present();
    }
}
// The run without zombies gives the cost of the yard alone, to subtract from the other two.
BENCHMARK(drawn_yard)->Arg(0)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

/// The yard with 30 zombies in the middle of a fight, two seconds in, with tracers in the air.
void drawn_fight(benchmark::State& state) {
    constexpr IVec2 size{1280, 720};
    HeadlessGame game;
    // The fight's function is called inside a table constructor as its last item, so all 15
    // emitters that it returns become extra objects.
    game.load(fmt::format(yard, 30, fight));
    game.wait(2);
    Effects& effects = game.scene().system<Effects>();
    // The tracers come after the wait because no frame runs from here on, so they cannot age
    // before they are drawn. They fan out from one point to x = -6 up to x = 5.
    for (int i = 0; i < 12; ++i) {
        effects.streak({0.4F, 1.3F, -2.5F}, {float(i) - 6, 1, 25}, 0.03F, Color{1, 0.9F, 0.6F, 1}, 0.5F);
    }
    // A spray's count includes particles that are not in the air at this moment, so each is asked
    // for at the scene's present time. That time stands still from here on, so the sum holds for
    // every timed draw.
    int particles = 0;
    for (const Effects::Burst& burst : effects.bursts()) {
        for (std::size_t spray = 0; spray < burst.effect->size(); ++spray) {
            for (int index = 0; index < (*burst.effect)[spray].count; ++index) {
                particles += particleAt(burst, spray, index, game.scene().time().now()) ? 1 : 0;
            }
        }
    }
    Screen screen(ScreenKind::Offscreen, size, "Holdout");
    Renderer renderer;
    DrawList interface;
    renderer.draw(game.scene(), interface, size);

    for ([[maybe_unused]] auto each : state) {
        renderer.draw(game.scene(), interface, size);
        screen.present();
    }
    state.counters["particles"] = particles;
}
BENCHMARK(drawn_fight)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdout
