#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace holdout {

/// Looks along its object's forward direction. Screen positions are pixels from the top left corner.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< Degrees from the bottom of the screen to its top.
    float nearPlane = 0.1F;  ///< Metres.
    float farPlane = 400;    ///< Metres.
    /// Where on the screen the forward direction falls, as shares of its width and height. A menu moves it to
    /// keep its subject beside the panels at every shape of window.
    Vec2 center{0.5F};

    /// The camera that the scene is seen through: of those running, the one enabled last. Null if none is.
    static Camera* of(Scene& scene);

    Ray rayThrough(Vec2 screenPoint) const;
    /// None for a point behind the camera; the result may lie off the screen.
    std::optional<Vec2> toScreen(const Vec3& worldPoint) const;

    /// Pixels that one metre covers at a distance of one metre.
    float focalLength() const;
    Vec2 screenSize() const;

    static void describe(Description<Camera>& description);

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace holdout
