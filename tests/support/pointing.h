#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "support/headless_game.h"

namespace holdout {

/// Sends one pointer event at a point in interface units, and runs a frame.
void point(const HeadlessGame& game, PointerEvent::Phase phase, const Vec2& at,
           int pointer = PointerEvent::mouse);

/// Presses and releases the mouse there, a frame each.
void clickAt(const HeadlessGame& game, Vec2 at);

/// The buttons that a player could press now: those of a full-screen advert while there is one.
std::vector<Button*> pressableButtons(const HeadlessGame& game);

/// Clicks on the centre of a button; false, and no frame, if a player could not press it.
bool tap(const HeadlessGame& game, const Button& button);

}  // namespace holdout
