/*
 * Wires the services together and drives them frame by frame. The constructor provides each
 * service, then registers the components; `start()` loads the first scene, `runFrame()` advances
 * everything, and `finish()` makes the last save. Scene changes are only requested during a frame
 * and carried out at its end, so a scene is not replaced while it runs.
 */
#include "app/game.h"

#include <cctype>

#include "app/components.h"
#include "platform/render/camera.h"
#include "platform/ui/interface.h"
#include "shell/catalogue/item_table.h"

namespace holdout {
namespace {

using namespace std::chrono;

// A fixed date, so that a virtual game sees the same wall clock in each run.
constexpr sys_days virtualEpoch = year(2025) / June / 1;

// Escapes the path byte by byte, so a space becomes %20 and a two-byte letter becomes two escapes.
// The bytes are unsigned because `std::isalnum` is undefined for negative values.
std::string fileUrl(const std::filesystem::path& file) {
    std::string url = "file://";
    for (const unsigned char byte : std::filesystem::absolute(file).string()) {
        const bool isPlain = std::isalnum(byte) != 0 || byte == '/' || byte == '.';
        url += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return url;
}

}  // namespace

Game::Game(Options options, Clock clock, Log::Sink logSink)
    : options_(std::move(options)),
      clock_(clock),
      log_(std::move(logSink)),
      wallClock_(clock == Clock::Virtual ? WallClock(virtualEpoch) : WallClock()),
      random_(options_.seed),
      store_(options_.save, log_),
      probe_{options_.probeUrl.empty() ? fileUrl(Options::shippedScenes() / "probe.html")
                                       : options_.probeUrl},
      stage_(options_.scenes, services_, registry_) {
    services_.provide(log_);
    services_.provide(time_);
    services_.provide(input_);
    services_.provide(wallClock_);
    services_.provide(random_);
    services_.provide(store_);
    services_.provide(web_);
    services_.provide(probe_);
    services_.provide(audio_);
    services_.provide(adverts_);
    // The same object again under its base type, for code that asks for `Adverts`.
    services_.provide<Adverts>(adverts_);
    services_.provide(giftTimer_);
    services_.provide(stage_);
    stage_.provide(std::string(itemTableModule), itemTable());

    input_.setScreenSize({options_.width, options_.height});
    registerAllComponents(registry_);
    registry_.resetStatics();
}

void Game::start() {
    // A scene requested before the start takes precedence over the one in the options.
    stage_.loadRequested();
    if (stage_.hasScene()) return;
    stage_.load(options_.scene.empty() ? stage_.buildOrder().front() : options_.scene);
}

void Game::runFrame(double seconds) {
    wallClock_.advance(duration<double>(seconds));
    if (clock_ == Clock::Virtual) {
        web_.finishAll();
    } else {
        web_.poll();
    }

    // While an advert suspends the game, game time and the scene stand still, but the wall clock,
    // web, input, audio and saving carry on.
    const bool isSuspended = adverts_.runFrame(seconds);
    if (!isSuspended) runSceneFrame(seconds);
    input_.endFrame();
    audio_.endFrame();

    store_.flush();
    stage_.loadRequested();
}

void Game::runSceneFrame(double seconds) {
    // The scene has not run yet, so the listener goes where the camera was left by the frame
    // before.
    if (const Camera* camera = Camera::of(scene())) {
        audio_.placeListener(camera->object().position(), camera->object().right());
    }
    time_.beginFrame(seconds);
    scene().runStarts();
    input_.beginFrame();
    if (input_.isFocused() != sceneFocused_) {
        sceneFocused_ = input_.isFocused();
        scene().setFocused(sceneFocused_);
    }
    scene().runFrame();
}

void Game::drawInterface(DrawList& list) const {
    scene().system<Interface>().draw(list);
    adverts_.draw(list);
}

void Game::finish() {
    if (!store_.flush())
        throw SaveError("the latest progress could not be stored in " + options_.save.string());
}

}  // namespace holdout
