#include "platform/shooter/camera/camera_controller.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/aiming.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/character/driver.h"
#include "platform/shooter/character/movement.h"
#include "platform/shooter/player/player_lookup.h"

namespace holdout {
namespace {

constexpr float easeOutRate = 6;     // 1/s
constexpr float wallMargin = 0.05F;  // m
constexpr float settledUp = 1e-6F;

// The crosshair's line runs from the camera past the player's shoulder, off the line that the sweep tried:
// a post behind that shoulder can stand on it. Of the reaches up to `swept` along `out` from the pivot, the
// longest (to a few centimetres) from which that line is clear up to the player.
float clearOfTheCrosshair(Physics& physics, const Vec3& pivot, const Vec3& out, const Vec3& forward,
                          float swept, const QueryFilter& filter) {
    constexpr int halvings = 6;
    const auto isClear = [&](float reach) {
        const Vec3 eye = pivot + out * reach;
        const float toPlayer = glm::dot(pivot - eye, forward);
        return toPlayer <= 0 || !physics.raycast({eye, forward}, toPlayer, filter);
    };
    if (isClear(swept)) return swept;
    float clear = 0;
    float blocked = swept;
    for (int i = 0; i < halvings; ++i) {
        const float middle = (clear + blocked) / 2;
        (isClear(middle) ? clear : blocked) = middle;
    }
    return clear;
}

void setOpacityBelow(Object& root, float opacity) {
    for (const Ref<MeshRenderer>& renderer : root.getAllBelow<MeshRenderer>()) renderer->opacity = opacity;
}

}  // namespace

void CameraController::onUpdate() {
    Character* player = system<PlayerLookup>().player();
    if (player == nullptr || player->isDead() || time().isFrozen()) return;
    Input& input = service<Input>();
    input.claimMouse(MouseUse::Look);
    const Vec2 turn = input.lookTurn();
    yawTarget += turn.x;
    pitchTarget = std::clamp(pitchTarget - turn.y, lowestPitch, highestPitch);
    if (turn != Vec2(0)) lookedAt_ = time().realNow();
    const auto* driver = player->object().find<Driver>();
    const Object* vehicle = driver != nullptr ? driver->drivenVehicle() : nullptr;
    if (vehicle != nullptr && time().realNow() - lookedAt_ > followDelay) {
        const float behind = toEuler(vehicle->rotation()).y;
        yawTarget += deltaAngle(yawTarget, behind) * damping(followRate, time().realDelta());
    }
}

void CameraController::onLateUpdate() {
    Character* player = system<PlayerLookup>().player();
    if (player == nullptr || !camera) return;
    // The aim assistant and scenes lean the view too; none may tip it past what the hand can reach.
    pitchTarget = std::clamp(pitchTarget, lowestPitch, highestPitch);
    const float share = placed_ ? damping(turnRate, time().realDelta()) : 1;
    yaw_ += deltaAngle(yaw_, yawTarget) * share;
    pitch_ = blend(pitch_, pitchTarget, share);
    followUp(*player);
    place(*player);
    fade(*player);
    placed_ = true;
}

// Turned a little each frame by the way the player's up moved, so that the view's heading carries on
// smoothly round a ball and back; upright again, the turn it gathered about world up becomes yaw.
void CameraController::followUp(const Character& player) {
    const Vec3 up = player.movement().up();
    upright_ = glm::normalize(rotationBetween(upright_ * worldUp, up) * upright_);
    if (1 - glm::dot(up, worldUp) >= settledUp || upright_ == Quat{1, 0, 0, 0}) return;
    const float turned = toEuler(upright_).y;
    yaw_ += turned;
    yawTarget += turned;
    upright_ = Quat{1, 0, 0, 0};
}

void CameraController::fade(Character& player) {
    const float shown = clamp01((reach_ - hiddenDistance) / (fadeDistance - hiddenDistance));
    opacity_ = placed_ ? blend(opacity_, shown, damping(fadeRate, time().realDelta())) : shown;
    // Close enough to whole that nobody sees the difference, and then the renderers are left alone.
    if (opacity_ > 0.995F) opacity_ = 1;
    Object& body = player.object();
    if (faded_.get() != &body) {
        if (faded_) setOpacityBelow(*faded_, 1);
        faded_ = &body;
        fadedTo_ = 1;
    }
    if (opacity_ == 1 && fadedTo_ == 1) return;
    setOpacityBelow(body, opacity_);
    fadedTo_ = opacity_;
}

void CameraController::place(const Character& player) {
    const Quat view = upright_ * fromEuler({pitch_, yaw_, 0});
    const Vec3 pivot = player.object().position() + upright_ * worldUp * height;
    object().setPosition(pivot);
    const auto* driver = player.object().find<Driver>();
    const Object* vehicle = driver != nullptr ? driver->drivenVehicle() : nullptr;
    // The sweep leaves out the vehicle that the player sits in, which it starts inside.
    const QueryFilter filter{obstacleMask, Triggers::Ignore, vehicle != nullptr ? vehicle : &player.object()};

    // One sweep from inside the player out to where the camera wants to be: it starts clear of every wall.
    const float wanted =
        vehicle != nullptr ? drivingDistance : (player.aiming().isZoomed ? zoomedDistance : distance);
    const Vec3 goal = pivot + view * Vec3{shoulder, 0, -wanted};
    const Vec3 way = goal - pivot;
    const float length = glm::length(way);
    Physics& physics = system<Physics>();
    const auto hit = physics.sphereCast({pivot, way / length}, radius, length, filter);
    const float swept = hit ? std::max(hit->distance - wallMargin, 0.0F) : length;
    const float free = clearOfTheCrosshair(physics, pivot, way / length, view * worldForward, swept, filter);
    // It comes back out more slowly than it goes in, so that it does not jitter.
    reach_ = free < reach_ || !placed_ ? free : blend(reach_, free, damping(easeOutRate, time().realDelta()));
    camera->object().place(pivot + way / length * reach_, view);
}

void CameraController::describe(Description<CameraController>& description) {
    description.field("camera", &CameraController::camera)
        .field("crosshairMask", &CameraController::crosshairMask)
        .field("obstacleMask", &CameraController::obstacleMask)
        .field("yawTarget", &CameraController::yawTarget)
        .field("pitchTarget", &CameraController::pitchTarget)
        .field("lowestPitch", &CameraController::lowestPitch)
        .field("highestPitch", &CameraController::highestPitch)
        .field("turnRate", &CameraController::turnRate)
        .field("height", &CameraController::height)
        .field("shoulder", &CameraController::shoulder)
        .field("distance", &CameraController::distance)
        .field("zoomedDistance", &CameraController::zoomedDistance)
        .field("drivingDistance", &CameraController::drivingDistance)
        .field("radius", &CameraController::radius)
        .field("followRate", &CameraController::followRate)
        .field("followDelay", &CameraController::followDelay)
        .field("fadeDistance", &CameraController::fadeDistance)
        .field("hiddenDistance", &CameraController::hiddenDistance)
        .field("fadeRate", &CameraController::fadeRate)
        .readOnly("yaw", &CameraController::yaw)
        .readOnly("pitch", &CameraController::pitch)
        .readOnly("reach", &CameraController::reach)
        .readOnly("playerOpacity", &CameraController::playerOpacity);
}

}  // namespace holdout
