#include "app/window/frame_loop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "app/game.h"
#include "platform/audio/sound_card/sound_card.h"
#include "platform/input/devices/device_events.h"
#include "platform/render/drawing/draw_list.h"
#include "platform/render/gpu/renderer.h"
#include "platform/render/gpu/screen.h"

namespace holdout {
namespace {

using Clock = std::chrono::steady_clock;

/// The shortest turn: where the display does not pace the swaps, an idle menu must still not spin a core.
constexpr std::chrono::microseconds shortestFrame{16'600};

}  // namespace

void playInWindow(Game& game) {
    // The scene is loaded first: a faulty one is reported before a window flashes up.
    game.start();
    const Options& options = game.options();
    Screen screen(ScreenKind::Window, IVec2{options.width, options.height}, "Holdout");
    Renderer renderer;
    Input& input = game.service<Input>();
    DeviceEvents devices(input);
    Audio& audio = game.service<Audio>();
    if (auto card = SoundCard::open(audio.mixer())) audio.connect(std::move(card));
    DrawList interface;

    Clock::time_point last = Clock::now();
    while (devices.pump()) {
        const Clock::time_point now = Clock::now();
        input.setScreenSize(screen.pixelSize());
        game.runFrame(std::chrono::duration<double>(now - last).count());
        last = now;
        devices.applyMouseUse();

        interface.clear();
        game.drawInterface(interface);
        renderer.draw(game.scene(), interface, screen.pixelSize());
        screen.present();
        if (!screen.isPacedByDisplay()) std::this_thread::sleep_until(now + shortestFrame);
    }
}

}  // namespace holdout
