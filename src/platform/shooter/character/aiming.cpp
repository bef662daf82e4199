#include "platform/shooter/character/aiming.h"

#include <algorithm>

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/description.h"
#include "platform/shooter/camera/camera_controller.h"

namespace holdout {
namespace {

constexpr float crosshairReach = 300;  // m
/// The body turns to a point no nearer than this, so that it does not spin when the aim is at its feet.
constexpr float nearestPosePoint = 2;  // m
constexpr float poseRate = 12;         // 1/s

}  // namespace

void Aiming::enterFiringMode() {
    firingMode = firingModeIk = true;
    fireModeTimer = 0;
}

Vec3 Aiming::pivotPosition() const {
    return itemPivot ? itemPivot->position() : object().position() + worldUp * 1.4F;
}

Vec3 Aiming::aimPoint() const {
    if (lookAtPosition != Vec3{0}) return lookAtPosition;
    if (!camera || !camera->camera) return pivotPosition() + object().forward() * crosshairReach;
    const Object& view = camera->camera->object();
    // From level with the character, so that nothing between the camera and its back takes the shot.
    const Vec3 forward = view.forward();
    const float behind = std::max(glm::dot(pivotPosition() - view.position(), forward), 0.0F);
    const Ray ray{view.position() + forward * behind, forward};
    const QueryFilter filter{camera->crosshairMask, Triggers::Ignore, &object()};
    const auto hit = scene().system<Physics>().raycast(ray, crosshairReach, filter);
    return hit ? hit->point : ray.at(crosshairReach);
}

void Aiming::onUpdate() {
    if (firingMode) {
        fireModeTimer += time().delta();
        if (fireModeTimer >= firingModeSeconds) leaveFiringMode();
    }
    Vec3 wanted = aimPoint();
    const Vec3 pivot = pivotPosition();
    const Vec3 reach = wanted - pivot;
    if (glm::length(flattened(reach)) < nearestPosePoint) {
        wanted = pivot + directionOf(flattened(reach) + object().forward() * 0.01F) * nearestPosePoint;
    }
    posePoint_ =
        posePoint_ == Vec3{0} ? wanted : blend(posePoint_, wanted, damping(poseRate, time().delta()));
}

void Aiming::describe(Description<Aiming>& description) {
    description.field("itemPivot", &Aiming::itemPivot)
        .field("camera", &Aiming::camera)
        .field("firingModeSeconds", &Aiming::firingModeSeconds)
        .field("lookAtPosition", &Aiming::lookAtPosition)
        .readOnly("firingMode", [](Aiming& aiming) { return aiming.firingMode; })
        .readOnly("isZoomed", [](Aiming& aiming) { return aiming.isZoomed; });
}

}  // namespace holdout
