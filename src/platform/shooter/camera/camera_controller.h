#pragma once

#include "platform/scene/component.h"

namespace holdout {

class Camera;
class Character;

/// Follows the player over the shoulder with the camera that it holds as a child; its own object never turns.
/// The look input orbits it, and a swept sphere keeps the camera out of walls. Where a wall pushes the camera
/// up to the player, the player fades, so that it never fills the view.
class CameraController : public Component {
public:
    Ref<Camera> camera;
    /// What the crosshair can rest on.
    LayerMask crosshairMask = LayerMask::of({layer::world, layer::character, layer::vehicle});
    /// What the camera may not enter.
    LayerMask obstacleMask = LayerMask::of({layer::world, layer::vehicle});
    /// Degrees that the view is turning toward. A positive pitch looks down. Whatever leans the view, the
    /// pitch is kept within the same limits as the look input's.
    float yawTarget = 0;
    float pitchTarget = 10;
    float lowestPitch = -50;  ///< Degrees, looking up.
    float highestPitch = 70;  ///< Degrees, looking down.
    float turnRate = 25;      ///< 1/s at which the view closes in on its targets.

    float height = 1.6F;     ///< m above the feet of the point that the camera orbits.
    float shoulder = 0.55F;  ///< m to the right of it.
    float distance = 3.2F;   ///< m behind it.
    float zoomedDistance = 1.5F;
    float drivingDistance = 6;  ///< m behind, while the player drives, so that the vehicle hides nothing.
    float radius = 0.25F;       ///< m: the sphere that is kept out of walls; more than the near plane.
    /// While the player drives, the view swings round behind the vehicle at this rate (1/s) once the look
    /// input has rested for `followDelay` seconds.
    float followRate = 2;
    float followDelay = 1;
    /// m from the point that the camera orbits: nearer than `fadeDistance` the player starts to fade, and at
    /// `hiddenDistance` it is gone. The fade follows at `fadeRate` (1/s).
    float fadeDistance = 1.2F;
    float hiddenDistance = 0.6F;
    float fadeRate = 12;

    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    /// The turn from world up to the view's up, which follows the way the player stands; `yaw` and `pitch`
    /// are within it. None while the player stands upright.
    const Quat& upright() const { return upright_; }
    /// m from the point that the camera orbits to the camera.
    float reach() const { return reach_; }
    /// How much of the player shows: 1 in full, 0 not at all.
    float playerOpacity() const { return opacity_; }

    static void describe(Description<CameraController>& description);

private:
    void onUpdate() override;
    void onLateUpdate() override;
    void place(const Character& player);
    void followUp(const Character& player);
    void fade(Character& player);

    float yaw_ = 0;
    float pitch_ = 10;
    float reach_ = 3.2F;
    Quat upright_{1, 0, 0, 0};
    double lookedAt_ = 0;  ///< Real time of the last look input.
    bool placed_ = false;
    float opacity_ = 1;
    /// The player that was last faded, and how far: renderers that it gains while faded are faded too.
    Ref<Object> faded_;
    float fadedTo_ = 1;
};

}  // namespace holdout
