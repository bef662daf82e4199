#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/maths.h"
#include "platform/input/action.h"
#include "platform/scene/event.h"

namespace holdout {

/// What the mouse or one finger did. Screen positions are pixels from the top left corner.
struct PointerEvent {
    enum class Phase { Down, Move, Up };
    static constexpr int mouse = -1;

    Phase phase = Phase::Move;
    Vec2 position{0};
    int pointer = mouse;  ///< Fingers have numbers from 0.

    bool isTouch() const { return pointer != mouse; }
};

/// A step through a menu by keys or gamepad.
enum class MenuCommand { Up, Down, Left, Right, Confirm, Back };

/// What the mouse is wanted for. Of the claims made in one frame, the latest in this list wins.
enum class MouseUse {
    Look,       ///< Captured: it turns the camera.
    Aim,        ///< Free, and its buttons still fire.
    Interface,  ///< Free, for buttons only. This is also the use when nobody claims it.
};

/// The player's input in this frame. It needs no window: the window, the touch controls and tests all feed
/// it.
class Input {
public:
    explicit Input(const GameTime& time) : time_(time) {}

    // Actions. All are idle while game time is frozen or the input is taken.

    bool held(Action action) const { return value(action) != Vec2{0}; }
    /// A press and a release within one frame show as both `pressed` and `released`.
    bool pressed(Action action) const { return actionsLive() && state(action).pressed; }
    bool released(Action action) const { return actionsLive() && state(action).released; }
    Vec2 value(Action action) const;
    /// Raised at the start of the frame for each press.
    Signal<>& started(Action action) { return state(action).started; }

    /// Degrees to turn the view in this frame, x right and y up, from mouse, touch and stick together.
    /// It is the same per second at any frame rate: do not multiply it by the frame's duration.
    Vec2 lookTurn() const;

    // The screen and what points at it.

    Vec2 screenSize() const { return screenSize_; }
    /// Where the mouse or a finger was last.
    Vec2 pointerPosition() const { return pointerPosition_; }
    std::span<const PointerEvent> pointerEvents() const { return pointerEvents_; }
    /// None arrive during play, when the same keys and sticks steer the character.
    std::span<const MenuCommand> menuCommands() const { return menuCommands_; }
    /// From a touch until the next key, click or gamepad button.
    bool isTouchInUse() const { return touchInUse_; }
    bool isFocused() const { return focused_; }

    // Who has the input.

    /// A claim holds for one frame, so it ends by itself with whoever made it. Play claims `Look` or `Aim`;
    /// a panel claims `Interface`, and so does a button under the pointer.
    void claimMouse(MouseUse use);
    /// The outcome of the last frame's claims; `Interface` after Esc until a click on the game, and while the
    /// window has no focus.
    MouseUse mouseUse() const { return mouseUse_; }
    /// A full-screen advert takes the input: actions go idle and the mouse is free. Either change drops this
    /// frame's events, so that one click never reaches both the advert and the scene.
    void setTaken(bool taken);
    /// How many times an advert has taken the input: a scene that sees this change knows that the lifts of
    /// its pointers went elsewhere.
    int timesTaken() const { return timesTaken_; }

    // Feeding.

    /// Holds an action at a value until the same device holds it at zero. A button's value is `{1, 0}`.
    void hold(Device device, Action action, Vec2 value);
    void hold(Device device, Action action, bool down) { hold(device, action, Vec2{down ? 1 : 0, 0}); }
    /// A mouse button that fires or aims. Pressed while the mouse serves the interface, it is a click on a
    /// button or the click that hands the mouse back to play, and no shot; letting go always counts.
    void holdMouseButton(Action action, bool down);
    void addLookTurn(Vec2 degrees) { lookTurn_ += degrees; }
    void addPointerEvent(const PointerEvent& event);
    void addMenuCommand(MenuCommand command);
    /// Esc: frees the mouse during play, or hands it back.
    void toggleEscape();
    void setTouchInUse(bool inUse) { touchInUse_ = inUse; }
    void setScreenSize(Vec2 pixels) { screenSize_ = pixels; }
    void setFocused(bool focused);

    /// Raises the `started` signals.
    void beginFrame();
    /// Forgets this frame's events and settles who has the mouse.
    void endFrame();

private:
    struct ActionState {
        std::array<Vec2, deviceCount> byDevice{};
        Vec2 total{0};
        bool pressed = false;
        bool released = false;
        bool startPending = false;
        Signal<> started;
    };

    ActionState& state(Action action) { return actions_[static_cast<std::size_t>(action)]; }
    const ActionState& state(Action action) const { return actions_[static_cast<std::size_t>(action)]; }
    bool actionsLive() const { return !taken_ && !time_.isFrozen(); }
    void settleMouse();
    void dropEvents();

    const GameTime& time_;
    std::array<ActionState, actionCount> actions_;
    std::vector<PointerEvent> pointerEvents_;
    std::vector<MenuCommand> menuCommands_;
    Vec2 lookTurn_{0};
    Vec2 screenSize_{1280, 720};
    Vec2 pointerPosition_{640, 360};
    std::optional<MouseUse> claim_;
    MouseUse mouseUse_ = MouseUse::Interface;
    bool playClaimed_ = false;
    bool inPlay_ = false;
    bool escaped_ = false;
    bool clicked_ = false;
    bool taken_ = false;
    int timesTaken_ = 0;
    bool touchInUse_ = false;
    bool focused_ = true;
};

}  // namespace holdout
