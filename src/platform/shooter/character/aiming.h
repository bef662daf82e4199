#pragma once

#include "platform/scene/component.h"

namespace holdout {

class CameraController;

/// Where a character points its item, and whether it has the item raised.
class Aiming : public Component {
public:
    Ref<Object> itemPivot;         ///< At the height of a raised gun, inside the body.
    Ref<CameraController> camera;  ///< Unset on a character that no camera follows.
    float firingModeSeconds = 1.6F;

    /// What to aim at. While it is zero the character aims at what lies under its camera's crosshair.
    Vec3 lookAtPosition{0};
    /// The item is raised and the body faces the aim. It ends when the timer reaches `firingModeSeconds`.
    bool firingMode = false;
    /// In firing mode, the arms and the spine follow the aim.
    bool firingModeIk = false;
    float fireModeTimer = 0;
    /// The aim button is held: the camera closes in and the shots group tighter.
    bool isZoomed = false;

    void enterFiringMode();
    void leaveFiringMode() { firingMode = firingModeIk = false; }

    /// Where a shot should go at this moment.
    Vec3 aimPoint() const;
    /// The same as of the last frame, smoothed and never very near: what the body turns to.
    const Vec3& posePoint() const { return posePoint_; }
    Vec3 pivotPosition() const;

    static void describe(Description<Aiming>& description);

private:
    void onUpdate() override;

    Vec3 posePoint_{0};
};

}  // namespace holdout
