/*
 * Translates SDL's events into calls on the input. `pump` lets go of the last wheel press, drains
 * the event queue through `handle` and then reads the movement keys; events of no kind known here
 * go on to the gamepads. `applyMouseUse` sets `captured_`, which decides whether later mouse
 * motion turns the view or moves a pointer.
 */
#include "platform/input/devices/device_events.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <optional>

#include "platform/input/devices/gamepads.h"

namespace holdout {
namespace {

constexpr float mouseTurnRate = 0.15F;  ///< Degrees for each pixel that the captured mouse moves.

struct KeyAction {
    SDL_Scancode key;
    Action action;
};

// Scancodes stand for the place of a key, not its letter, so the keys lie under the same fingers
// on other keyboard layouts.
constexpr auto keyActions = std::to_array<KeyAction>({
    {SDL_SCANCODE_LSHIFT, Action::Run},
    {SDL_SCANCODE_RSHIFT, Action::Run},
    {SDL_SCANCODE_SPACE, Action::Jump},
    {SDL_SCANCODE_F, Action::Interact},
    {SDL_SCANCODE_R, Action::Reload},
    {SDL_SCANCODE_LCTRL, Action::Roll},
    {SDL_SCANCODE_RCTRL, Action::Roll},
    {SDL_SCANCODE_E, Action::NextItem},
    {SDL_SCANCODE_Q, Action::PreviousItem},
    {SDL_SCANCODE_C, Action::Special},
});

std::optional<MenuCommand> menuCommandOf(SDL_Scancode key) {
    switch (key) {
        case SDL_SCANCODE_UP:
            return MenuCommand::Up;
        case SDL_SCANCODE_DOWN:
            return MenuCommand::Down;
        case SDL_SCANCODE_LEFT:
            return MenuCommand::Left;
        case SDL_SCANCODE_RIGHT:
            return MenuCommand::Right;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return MenuCommand::Confirm;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_BACKSPACE:
            return MenuCommand::Back;
        default:
            return std::nullopt;
    }
}

}  // namespace

// A window can open behind another that keeps the focus; the input must not take it for captured.
DeviceEvents::DeviceEvents(Input& input) : input_(input), gamepads_(std::make_unique<Gamepads>(input)) {
    input_.setFocused(SDL_GetKeyboardFocus() != nullptr);
}

DeviceEvents::~DeviceEvents() {
    // Relative mode belongs to SDL as a whole and would outlast this object.
    if (captured_) SDL_SetRelativeMouseMode(SDL_FALSE);
}

bool DeviceEvents::pump() {
    // Has to come before the polling: a notch that arrives in this call then stays pressed until
    // the next one.
    releaseWheel();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event);
    // Polling also brings SDL's table of key states up to date, so the movement keys are read
    // after it.
    holdMoveKeys();
    return !quit_;
}

void DeviceEvents::applyMouseUse() {
    const bool capture = input_.mouseUse() == MouseUse::Look && input_.isFocused();
    // SDL is called only when the answer changes. Losing the focus frees the mouse even while play
    // still wants it.
    if (capture == captured_) return;
    captured_ = capture;
    SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
}

void DeviceEvents::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event);
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            handleMouse(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            handleFinger(event);
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event);
            break;
        default:
            gamepads_->handle(event);
            break;
    }
}

void DeviceEvents::handleKey(const SDL_Event& event) {
    const SDL_Scancode key = event.key.keysym.scancode;
    const bool down = event.type == SDL_KEYDOWN;
    input_.setTouchInUse(false);
    // Runs for releases and for automatic repeats as well; Escape and the menu commands below
    // answer only to the first press.
    for (const KeyAction& each : keyActions) {
        if (each.key == key) input_.hold(Device::Keyboard, each.action, down);
    }
    if (!down || event.key.repeat != 0) return;
    // Escape is reported twice, as the toggle here and as `MenuCommand::Back` on the next line.
    if (key == SDL_SCANCODE_ESCAPE) input_.toggleEscape();
    if (const auto command = menuCommandOf(key)) input_.addMenuCommand(*command);
}

// The keys of movement are read as a whole, so that opposite keys cancel and a diagonal is no faster.
void DeviceEvents::holdMoveKeys() {
    // The array belongs to SDL and must not be freed. Its entries are 0 or 1, so each difference
    // is -1, 0 or 1.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const Vec2 move{static_cast<float>(keys[SDL_SCANCODE_D] - keys[SDL_SCANCODE_A]),
                    static_cast<float>(keys[SDL_SCANCODE_W] - keys[SDL_SCANCODE_S])};
    // W with D gives (1, 1), shortened to (0.71, 0.71). Zero is passed as it is, because
    // normalising it would divide by 0.
    input_.hold(Device::Keyboard, Action::Move, move == Vec2{0} ? move : glm::normalize(move));
}

void DeviceEvents::handleMouse(const SDL_Event& event) {
    // Touches also arrive as a mouse, which would press everything twice.
    if (event.type != SDL_MOUSEWHEEL && event.button.which == SDL_TOUCH_MOUSEID) return;
    if (event.type == SDL_MOUSEWHEEL && event.wheel.which == SDL_TOUCH_MOUSEID) return;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (captured_) {
                // Window y grows downward, hence the minus: 10 pixels right and 4 down become a
                // turn of 1.5 and -0.6 degrees.
                input_.addLookTurn(Vec2{event.motion.xrel, -event.motion.yrel} * mouseTurnRate);
            } else {
                input_.addPointerEvent({PointerEvent::Phase::Move, Vec2{event.motion.x, event.motion.y}});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const Vec2 position{event.button.x, event.button.y};
            if (event.button.button == SDL_BUTTON_LEFT) {
                // A left click is sent both as a pointer event and as Fire; no choice between
                // panel and play is made here.
                input_.addPointerEvent(
                    {down ? PointerEvent::Phase::Down : PointerEvent::Phase::Up, position});
                input_.holdMouseButton(Action::Fire, down);
            }
            if (event.button.button == SDL_BUTTON_RIGHT) input_.holdMouseButton(Action::Aim, down);
            break;
        }
        case SDL_MOUSEWHEEL:
            // A purely sideways scroll has y = 0 and presses nothing.
            if (event.wheel.y == 0) break;
            // Only the sign of y counts, so a fast spin that reports 3 notches at once is still
            // one press.
            input_.hold(Device::Mouse, event.wheel.y < 0 ? Action::NextItem : Action::PreviousItem, true);
            wheelHeld_ = true;
            break;
        default:
            break;
    }
}

// A notch of the wheel is a press that lasts one frame.
void DeviceEvents::releaseWheel() {
    // The flag does not say which way the wheel went, so both actions are let go.
    if (!std::exchange(wheelHeld_, false)) return;
    input_.hold(Device::Mouse, Action::NextItem, false);
    input_.hold(Device::Mouse, Action::PreviousItem, false);
}

void DeviceEvents::handleFinger(const SDL_Event& event) {
    // SDL gives finger positions as shares of the window: (0.5, 0.25) on a screen of 1920 by 1080
    // is (960, 270).
    const Vec2 position = Vec2{event.tfinger.x, event.tfinger.y} * input_.screenSize();
    const long long finger = event.tfinger.fingerId;
    PointerEvent pointer{PointerEvent::Phase::Move, position};
    if (event.type == SDL_FINGERDOWN) {
        int number = 0;
        // Finds the lowest free number: with 0 and 2 taken, a new finger gets 1. SDL's own finger
        // ids can be any large value.
        while (std::ranges::any_of(fingers_, [&](const auto& entry) { return entry.second == number; }))
            ++number;
        fingers_[finger] = number;
        pointer.phase = PointerEvent::Phase::Down;
    }
    const auto found = fingers_.find(finger);
    // A finger whose press was not seen here has no number, and its motion or release is dropped.
    if (found == fingers_.end()) return;
    pointer.pointer = found->second;
    if (event.type == SDL_FINGERUP) {
        pointer.phase = PointerEvent::Phase::Up;
        // Frees the number for the next finger. It was copied into `pointer` above, since erasing
        // invalidates `found`.
        fingers_.erase(found);
    }
    input_.setTouchInUse(true);
    input_.addPointerEvent(pointer);
}

void DeviceEvents::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            input_.setFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            input_.setFocused(false);
            break;
        default:
            break;
    }
}

}  // namespace holdout
