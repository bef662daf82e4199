#include "platform/ui/camera_frame.h"

#include <cmath>

#include "platform/scene/description.h"
#include "platform/ui/viewport.h"

namespace holdout {

void CameraFrame::onUpdate() {
    const Viewport viewport(service<Input>());
    const Vec2 screen = viewport.toPixels(viewport.area().max);
    camera->center = viewport.toPixels(area().center()) / screen;
    // One interface unit covers as many pixels at the camera's focal length as on the reference screen.
    const float tallerBy = screen.y / viewport.toPixels(referenceSize).y;
    camera->fieldOfView = glm::degrees(2 * std::atan(tallerBy * std::tan(glm::radians(fieldOfView) / 2)));
}

void CameraFrame::describe(Description<CameraFrame>& description) {
    description.extends<Widget>()
        .field("camera", &CameraFrame::camera)
        .field("fieldOfView", &CameraFrame::fieldOfView);
}

}  // namespace holdout
