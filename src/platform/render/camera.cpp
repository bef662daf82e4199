/*
 * Converts between screen pixels and world positions, and lists running cameras in the scene's
 * Scenery, where of() picks the last. rayThrough() and toScreen() are each other's inverse and
 * must keep the same centre, focal length and flipped y.
 */
#include "platform/render/camera.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/render/scenery.h"
#include "platform/scene/description.h"

namespace holdout {

Camera* Camera::of(Scene& scene) {
    const std::vector<Camera*>& cameras = scene.system<Scenery>().cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

Ray Camera::rayThrough(Vec2 screenPoint) const {
    const Vec2 offset = screenPoint - center * screenSize();
    // Screen y grows downwards and the camera's y upwards, hence the minus.
    const Vec3 local = glm::normalize(Vec3{offset.x, -offset.y, focalLength()});
    return {object().position(), object().rotation() * local};
}

std::optional<Vec2> Camera::toScreen(const Vec3& worldPoint) const {
    const Vec3 local = glm::conjugate(object().rotation()) * (worldPoint - object().position());
    // At z = 0 the division below would fail, and behind the camera it would give a mirrored
    // point.
    if (local.z <= 0) return std::nullopt;
    return center * screenSize() + Vec2{local.x, -local.y} * (focalLength() / local.z);
}

float Camera::focalLength() const {
    // On a screen 1080 high with a field of 60 degrees: 540 / tan(30°), about 935 pixels.
    return screenSize().y / 2 / std::tan(glm::radians(fieldOfView) / 2);
}

Vec2 Camera::screenSize() const {
    return service<Input>().screenSize();
}

void Camera::onEnable() {
    system<Scenery>().cameras.push_back(this);
}

void Camera::onDisable() {
    std::erase(system<Scenery>().cameras, this);
}

void Camera::describe(Description<Camera>& description) {
    description.field("fieldOfView", &Camera::fieldOfView)
        .field("nearPlane", &Camera::nearPlane)
        .field("farPlane", &Camera::farPlane)
        .field("center", &Camera::center);
}

}  // namespace holdout
