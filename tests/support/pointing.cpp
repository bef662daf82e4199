/*
 * Turns points in interface units into pointer events in pixels, each followed by a frame, and
 * uses them to press the buttons that a player could reach.
 */
#include "support/pointing.h"

#include <algorithm>

#include "platform/ui/interface.h"

namespace holdout {

void point(const HeadlessGame& game, PointerEvent::Phase phase, const Vec2& at, int pointer) {
    auto& input = game.service<Input>();
    input.addPointerEvent({phase, Viewport(input).toPixels(at), pointer});
    game.frame();
}

void clickAt(const HeadlessGame& game, Vec2 at) {
    point(game, PointerEvent::Phase::Down, at);
    point(game, PointerEvent::Phase::Up, at);
}

std::vector<Button*> pressableButtons(const HeadlessGame& game) {
    if (!game.game().stage().hasScene()) return {};
    const auto& adverts = game.service<HouseAdverts>();
    // A full-screen advert has a scene of its own, and while it is up the game's buttons are out
    // of reach.
    Scene& front = adverts.fullScreen() ? *adverts.scene() : game.scene();
    return front.system<Interface>().stack().pressableButtons();
}

bool tap(const HeadlessGame& game, const Button& button) {
    // Buttons are compared by address, so a button of the scene behind an advert is refused.
    if (std::ranges::count(pressableButtons(game), &button) == 0) return false;
    clickAt(game, button.area().center());
    return true;
}

}  // namespace holdout
