#pragma once

#include "platform/render/camera.h"
#include "platform/ui/widget.h"

namespace holdout {

/// An unseen area that a camera's subject is shown in, so that a model stands beside the panels at every
/// shape of screen: the camera looks through the area's middle, and on a screen of another shape than the
/// reference its field of view changes so that the subject keeps its size in interface units.
class CameraFrame : public Widget {
public:
    Ref<Camera> camera;
    float fieldOfView = 30;  ///< Degrees from bottom to top of the reference screen.

    static void describe(Description<CameraFrame>& description);

private:
    void onUpdate() override;
};

}  // namespace holdout
