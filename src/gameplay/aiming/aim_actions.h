#pragma once

#include "platform/shooter/actions/character_action.h"

namespace holdout::Zavtor::ActionScripts {

/// Aims where the pointer shows: at what lies under it in 3D, or, for a side view, in the character's plane.
class AimOnMousePosition : public CharacterAction {
public:
    static inline Vec3 AimPosition{0};  ///< Shared by all, for the life of the game.
    bool Enabled = true;
    float NormalOffset = 0.1F;  ///< m off the surface under the pointer.
    bool PreventResetingAimPosition = false;
    bool TwoDimensional = false;

    static void describe(Description<AimOnMousePosition>& description);

private:
    void onUpdate() override;
    void onDrawDebug(DebugDrawing& drawing) override;
    void aimInPlane(float blend);
    void aimInWorld(float blend);
};

/// Aims along the right stick, round the character's gun, turned with the camera or in a side view's plane.
class AimOnRightJoystickDirection : public CharacterAction {
public:
    static inline Vec3 AimPosition{0};  ///< Shared by all, for the life of the game.
    Ref<CameraController> cameraController;
    bool Enabled = true;
    float DistanceFromCenter = 5;  ///< m from the item pivot.
    float UpOffset = 0;
    bool FireModeWhenHasJoystickDirection = true;
    bool SidescrollerAimMode = false;
    float Xinput = 0;
    float Yinput = 0;
    bool IsUsingJoystick = false;

    static void describe(Description<AimOnRightJoystickDirection>& description);

private:
    void onStart() override;
    void onUpdate() override;
    void onDrawDebug(DebugDrawing& drawing) override;
    void followStick();
};

}  // namespace holdout::Zavtor::ActionScripts
