/*
 * Lets a script save the game's picture to a file and draw a streak through the effects system.
 * The screenshots of a script share one photographer, which keeps its surface, renderer and draw
 * list between calls and rebuilds them when the screen size changes.
 */
#include <memory>
#include <stdexcept>

#include "platform/render/drawing/draw_list.h"
#include "platform/render/effects/effects.h"
#include "platform/render/gpu/renderer.h"
#include "platform/render/gpu/screen.h"
#include "playtest/driver/script.h"

namespace holdout {
namespace {

/// Takes pictures of the game off screen, with a surface and a renderer made for the first one.
class Photographer {
public:
    explicit Photographer(HeadlessGame& game) : game_(game) {}

    void takePicture(const std::filesystem::path& file) {
        if (!game_.game().stage().hasScene())
            throw std::logic_error(
                "there is no scene to picture yet: call wait() first, which starts the game");
        const IVec2 size = glm::round(game_.service<Input>().screenSize());
        // A script that takes no picture opens no surface: the first call gets here with `screen_`
        // null. Later calls reopen when the rounded size differs, say 1280x720 after 1920x1080.
        if (!screen_ || size != size_) open(size);
        list_.clear();
        game_.game().drawInterface(list_);
        renderer_->draw(game_.scene(), list_, size);
        savePng(renderer_->capture(), file);
    }

private:
    void open(IVec2 size) {
        // The old renderer goes before the screen it was used with, and the new one is made after
        // the new screen. The declaration order of the members gives the same order on
        // destruction.
        renderer_.reset();
        screen_.reset();
        screen_ = std::make_unique<Screen>(ScreenKind::Offscreen, size, "Holdout");
        renderer_ = std::make_unique<Renderer>();
        list_ = DrawList();
        size_ = size;
    }

    HeadlessGame& game_;
    IVec2 size_{0};
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<Renderer> renderer_;
    DrawList list_;
};

}  // namespace

void definePictureFunctions(Script& script) {
    // Shared, because a `std::function` must be copyable; the photographer lives as long as the
    // function that holds it.
    auto photographer = std::make_shared<Photographer>(script.game());
    script.define("screenshot", [photographer](Call& call) { photographer->takePicture(call.text(1)); });
    // streak(from_x, from_y, from_z, to_x, to_y, to_z, width, seconds [, red, green, blue]): a tracer,
    // white unless a colour is given.
    script.define("streak", [&game = script.game()](Call& call) {
        const auto number = [&](int index) { return static_cast<float>(call.number(index)); };
        // A missing or nil channel counts as 1, so red 1 and green 0 without a blue give (1, 0,
        // 1).
        const auto channel = [&](int index) { return call.has(index) ? number(index) : 1.0F; };
        const Vec3 from{number(1), number(2), number(3)};
        const Vec3 to{number(4), number(5), number(6)};
        const Color color{channel(9), channel(10), channel(11), 1};
        game.scene().system<Effects>().streak(from, to, number(7), color, number(8));
    });
}

}  // namespace holdout
