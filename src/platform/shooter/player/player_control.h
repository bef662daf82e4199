#pragma once

#include "platform/scene/component.h"

namespace holdout {

class CameraController;
class Character;

/// Lets the player steer the character on its object: moves relative to the camera, runs, jumps, rolls,
/// aims, fires, reloads, switches items and picks things up. Switch it off to take the input away.
class PlayerControl : public Component {
public:
    /// The camera that moves are relative to; unset, the first one in the scene.
    Ref<CameraController> camera;

    /// Alive, with its controls on: off, they are the win and time-out panels', and nothing the player holds
    /// may move it or what it drives.
    static bool isInControl(const Character& player);

    static void describe(Description<PlayerControl>& description);

private:
    void onCreate() override;
    void onDisable() override;
    void onUpdate() override;
    void steer(const CameraController* view);
    void handle();
    void pickUp();

    Ref<Character> character_;
    float interactHeld_ = 0;
};

}  // namespace holdout
