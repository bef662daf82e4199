#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/render/drawing/draw_list.h"
#include "platform/render/gpu/renderer.h"
#include "platform/render/gpu/screen.h"
#include "support/headless_game.h"

namespace holdout {
namespace {

constexpr double fightSeconds =
    12;  ///< Of play before the frames are timed: the first of the dead have come.

/// A shipped level from its file to the end of its first frame, its navigation mesh included.
void level_load(benchmark::State& state, const std::string& level) {
    HeadlessGame game;
    for ([[maybe_unused]] auto each : state) {
        game.loadScene(level);
        game.frame();
    }
}
BENCHMARK_CAPTURE(level_load, Downtown, std::string("Downtown"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(level_load, Depot, std::string("Depot"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(level_load, Stadium, std::string("Stadium"))->Unit(benchmark::kMillisecond);

/// One whole frame of a level in play at 1280 by 720: the step, the display and the drawing, waited for.
/// With a display it is drawn in a real window, as the game draws it; without one, off screen.
void level_frame(benchmark::State& state, const std::string& level) {
    constexpr IVec2 size{1280, 720};
    HeadlessGame game;
    game.loadScene(level);
    game.wait(fightSeconds);
    const ScreenKind kind = std::getenv("DISPLAY") != nullptr ? ScreenKind::Window : ScreenKind::Offscreen;
    Screen screen(kind, size, "Holdout");
    Renderer renderer;
    DrawList interface;
    for ([[maybe_unused]] auto each : state) {
        game.frame();
        interface.clear();
        game.game().drawInterface(interface);
        renderer.draw(game.scene(), interface, size);
        screen.present();
    }
}
BENCHMARK_CAPTURE(level_frame, Downtown, std::string("Downtown"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(level_frame, Depot, std::string("Depot"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(level_frame, Stadium, std::string("Stadium"))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace holdout
