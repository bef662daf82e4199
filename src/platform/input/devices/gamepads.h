#pragma once

#include <map>

#include "platform/input/input.h"

union SDL_Event;
struct _SDL_GameController;

namespace holdout {

/// The gamepads that are plugged in, read as one: sticks and triggers hold actions, and the pad steps
/// through menus.
struct DeviceEvents::Gamepads {
    explicit Gamepads(Input& input);
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    void handle(const SDL_Event& event);

private:
    void handleButton(int button, bool down);
    void handleAxis(int axis, float value);

    Input& input_;
    std::map<int, _SDL_GameController*> open_;  ///< By joystick instance.
    Vec2 leftStick_{0};
    Vec2 rightStick_{0};
    bool started_ = false;
};

}  // namespace holdout
