#pragma once

#include "platform/scene/component.h"

namespace holdout {

class Camera;

/// Follows the player with the camera that it holds as a child; its own object never turns.
class CameraController : public Component {
public:
    Ref<Camera> camera;
    /// What the crosshair can rest on.
    LayerMask crosshairMask;
    /// Degrees that the view is turning toward. A positive pitch looks down.
    float yawTarget = 0;
    float pitchTarget = 0;

    static void describe(Description<CameraController>& description);
};

}  // namespace holdout
