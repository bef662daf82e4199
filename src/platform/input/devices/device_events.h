#pragma once

#include <map>
#include <memory>

#include "platform/input/input.h"

union SDL_Event;

namespace holdout {

/// Feeds the input from the keyboard, the mouse, gamepads and fingers, as the window's system reports them.
/// It also captures the mouse while play wants it and frees it whenever a panel does.
class DeviceEvents {
public:
    explicit DeviceEvents(Input& input);
    ~DeviceEvents();
    DeviceEvents(const DeviceEvents&) = delete;
    DeviceEvents& operator=(const DeviceEvents&) = delete;

    /// Hands over what happened since the last call. False once the player has closed the window or the
    /// process has been asked to stop.
    bool pump();
    /// Captures or frees the mouse as the last frame's claims decided.
    void applyMouseUse();

private:
    struct Gamepads;

    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void holdMoveKeys();
    void releaseWheel();

    Input& input_;
    std::unique_ptr<Gamepads> gamepads_;
    std::map<long long, int> fingers_;  ///< Our pointer number of each finger that is down.
    bool wheelHeld_ = false;
    bool quit_ = false;
    bool captured_ = false;
};

}  // namespace holdout
