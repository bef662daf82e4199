/*
 * Opens and closes controllers as SDL reports them coming and going, and turns their buttons,
 * triggers and sticks into held actions and menu commands. `handle` is the way in and passes
 * button and axis events to their own methods. All controllers share one pair of stick values and
 * the one `Device::Gamepad`, so several of them act as a single pad.
 */
#include "platform/input/devices/device_events.h"

#include <SDL.h>

#include <array>
#include <optional>

#include "platform/input/devices/gamepads.h"

namespace holdout {
namespace {

constexpr float deadZone = 0.2F;          ///< Of a stick's travel, ignored so that a resting stick is still.
constexpr float triggerThreshold = 0.4F;  ///< Of a trigger's travel that counts as a press.

struct ButtonAction {
    SDL_GameControllerButton button;
    Action action;
};

constexpr auto buttonActions = std::to_array<ButtonAction>({
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, Action::Run},
    {SDL_CONTROLLER_BUTTON_A, Action::Jump},
    {SDL_CONTROLLER_BUTTON_X, Action::Interact},
    {SDL_CONTROLLER_BUTTON_Y, Action::Reload},
    {SDL_CONTROLLER_BUTTON_B, Action::Roll},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Action::NextItem},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Action::PreviousItem},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Action::Special},
});

// The pad's directions serve menus only, while A and B are also Jump and Roll in `buttonActions`;
// a press of either sends both meanings.
std::optional<MenuCommand> menuCommandOf(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return MenuCommand::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return MenuCommand::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return MenuCommand::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return MenuCommand::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return MenuCommand::Confirm;
        case SDL_CONTROLLER_BUTTON_B:
            return MenuCommand::Back;
        default:
            return std::nullopt;
    }
}

/// Rescales a stick so that the edge of the dead zone reads 0 and full tilt reads 1.
Vec2 withoutDeadZone(Vec2 stick) {
    // Measured on the whole stick, not on each axis, so that a slight lean to one side is kept
    // once the stick is well tilted.
    const float length = glm::length(stick);
    // Also keeps a centred stick, of length 0, away from the division below.
    if (length < deadZone) return Vec2{0};
    // A tilt of 0.6 reads (0.6 - 0.2) / 0.8 = 0.5. The limit matters in the corners, where both
    // axes together can exceed a length of 1.
    return stick / length * std::min(1.0F, (length - deadZone) / (1 - deadZone));
}

}  // namespace

// A subsystem that fails to start is no error: `started_` stays false, and the destructor then
// leaves out the matching quit.
DeviceEvents::Gamepads::Gamepads(Input& input)
    : input_(input), started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

DeviceEvents::Gamepads::~Gamepads() {
    // The controllers have to be closed while their subsystem is still running.
    for (const auto& [instance, controller] : open_) SDL_GameControllerClose(controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DeviceEvents::Gamepads::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, which can change as devices come and go; in the
            // removal event it is the instance id. The map is therefore keyed by the instance id,
            // asked of the opened controller. One that cannot be opened is ignored.
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (const auto found = open_.find(event.cdevice.which); found != open_.end()) {
                SDL_GameControllerClose(found->second);
                open_.erase(found);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            handleButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // SDL's axes run from -32768 to 32767, so a full push to the negative side reads a
            // trace beyond -1; for the sticks, `withoutDeadZone` cuts that off.
            handleAxis(event.caxis.axis, static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX);
            break;
        default:
            break;
    }
}

void DeviceEvents::Gamepads::handleButton(int button, bool down) {
    input_.setTouchInUse(false);
    for (const ButtonAction& each : buttonActions) {
        if (each.button == button) input_.hold(Device::Gamepad, each.action, down);
    }
    // The held action follows both press and release, but a menu command is sent once, on the
    // press.
    if (!down) return;
    if (const auto command = menuCommandOf(button)) input_.addMenuCommand(*command);
}

// Stick axes point down for a push forward: the input's y points up and forward.
void DeviceEvents::Gamepads::handleAxis(int axis, float value) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            // An event carries one axis only. The other keeps its last value in the member, so
            // that the length can be taken of the whole stick.
            leftStick_.x = value;
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            leftStick_.y = -value;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            rightStick_.x = value;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            rightStick_.y = -value;
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            // Triggers report a travel, not a press: at 0.4 or less the action is let go. They
            // return early because no stick has moved.
            input_.hold(Device::Gamepad, Action::Fire, value > triggerThreshold);
            return;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            input_.hold(Device::Gamepad, Action::Aim, value > triggerThreshold);
            return;
        default:
            return;
    }
    // Reached after a change of any stick axis, and sends both sticks, the unmoved one with its
    // last value.
    input_.hold(Device::Gamepad, Action::Move, withoutDeadZone(leftStick_));
    input_.hold(Device::Gamepad, Action::Look, withoutDeadZone(rightStick_));
}

}  // namespace holdout
