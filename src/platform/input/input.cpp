/*
 * Sums what each device holds into one value per action, gathers the events of a frame, and
 * decides whether the mouse serves play or the interface. `hold` leaves a start pending that
 * `beginFrame` raises, while claims and clicks pile up until `endFrame` settles the mouse and then
 * drops the events. Held totals outlive the frame; presses, releases, pointer events, menu
 * commands and look turn do not.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace holdout {
namespace {

constexpr Vec2 stickTurnRate{200, 130};  ///< Degrees a second at full tilt.

Vec2 limitedToUnitLength(Vec2 value) {
    const float length = glm::length(value);
    return length > 1 ? value / length : value;
}

}  // namespace

Vec2 Input::value(Action action) const {
    return actionsLive() ? state(action).total : Vec2{0};
}

Vec2 Input::lookTurn() const {
    if (!actionsLive()) return Vec2{0};
    // `lookTurn_` is already an amount in degrees, but the stick gives a rate and so needs the
    // frame's time: held fully right for 0.02 s it adds 200 * 0.02 = 4 degrees.
    return lookTurn_ + value(Action::Look) * stickTurnRate * time_.realDelta();
}

void Input::claimMouse(MouseUse use) {
    claim_ = std::max(use, claim_.value_or(use));
    // Kept apart from the winning claim, so play still counts as going on while a panel's
    // `Interface` claim overrides its `Look`.
    playClaimed_ = playClaimed_ || use != MouseUse::Interface;
}

void Input::setTaken(bool taken) {
    if (taken == taken_) return;
    taken_ = taken;
    if (taken) ++timesTaken_;
    dropEvents();
}

void Input::hold(Device device, Action action, Vec2 value) {
    ActionState& held = state(action);
    held.byDevice[static_cast<std::size_t>(device)] = value;

    // Press and release are judged on the sum over all devices, so letting go of a key releases
    // nothing while a gamepad still holds the action.
    Vec2 sum{0};
    for (const Vec2& each : held.byDevice) sum += each;
    const bool wasDown = held.total != Vec2{0};
    const bool isDown = sum != Vec2{0};
    // Two devices at `{1, 0}` and `{0, 1}` sum to `{1, 1}`, which becomes about `{0.71, 0.71}`.
    // `wasDown` has to be read before this line overwrites the total.
    held.total = limitedToUnitLength(sum);
    if (isDown && !wasDown) held.pressed = held.startPending = true;
    if (wasDown && !isDown) held.released = true;
}

void Input::holdMouseButton(Action action, bool down) {
    if (down && mouseUse_ == MouseUse::Interface) return;
    hold(Device::Mouse, action, down);
}

void Input::addPointerEvent(const PointerEvent& event) {
    pointerEvents_.push_back(event);
    pointerPosition_ = event.position;
    if (event.phase != PointerEvent::Phase::Down) return;
    touchInUse_ = event.isTouch();
    clicked_ = true;
}

void Input::addMenuCommand(MenuCommand command) {
    if (mouseUse_ == MouseUse::Interface) menuCommands_.push_back(command);
}

void Input::toggleEscape() {
    escaped_ = inPlay_ && !escaped_;
}

void Input::setFocused(bool focused) {
    focused_ = focused;
    if (!focused) escaped_ = inPlay_;
}

void Input::beginFrame() {
    for (ActionState& action : actions_) {
        // The pending flag is cleared first, whether or not actions are live, so a press made
        // while they are idle is not raised later.
        if (std::exchange(action.startPending, false) && actionsLive()) action.started.raise();
    }
}

void Input::endFrame() {
    // Must run before the events are dropped, because it reads `clicked_`.
    settleMouse();
    dropEvents();
}

void Input::settleMouse() {
    const MouseUse claimed = std::exchange(claim_, std::nullopt).value_or(MouseUse::Interface);
    inPlay_ = std::exchange(playClaimed_, false) && actionsLive();
    // After Esc, a click while `Look` is claimed hands the mouse back to play; a click while a
    // panel claims `Interface` leaves it free.
    const bool clickedOnGame = clicked_ && claimed != MouseUse::Interface;
    if (!inPlay_ || clickedOnGame) escaped_ = false;
    // A window without focus has not captured the mouse, so the click that brings the focus back is no shot.
    mouseUse_ = inPlay_ && !escaped_ && focused_ ? claimed : MouseUse::Interface;
}

void Input::dropEvents() {
    for (ActionState& action : actions_) action.pressed = action.released = false;
    pointerEvents_.clear();
    menuCommands_.clear();
    lookTurn_ = Vec2{0};
    clicked_ = false;
}

}  // namespace holdout
