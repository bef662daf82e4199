/*
 * Works out a point to aim at and writes it to the character's lookAtPosition. The pointer action
 * casts a ray through the camera and eases its point towards the result, in a plane or on the
 * surface hit; the stick action places its point directly, at a fixed distance from the aiming
 * pivot. Each class has its own static AimPosition, shared by its instances, but both write the
 * same lookAtPosition, so on one character the later update wins.
 */
#include "gameplay/aiming/aim_actions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/description.h"
#include "platform/shooter/camera/camera_controller.h"
#include "platform/shooter/character/aiming.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/items/inventory.h"
#include "platform/shooter/items/item.h"

namespace holdout::Zavtor::ActionScripts {
namespace {

constexpr float aimBlendRate = 10;     // 1/s at which the aim closes on the pointer
constexpr float sideViewDepth = 3;     // m in front of the character that a side view aims while level
constexpr float stickDeadZone = 0.1F;  // of the stick's travel
constexpr float nothingHit = 1e-10F;   // squared length of a hit point that counts as none
const Color aimMark{1, 0, 0, 1};
constexpr float smallMark = 0.1F;
constexpr float largeMark = 0.5F;

// Draws two nested wire boxes, flattened along z for a side view and along y otherwise.
void drawMarks(DebugDrawing& drawing, const Vec3& at, bool flatInDepth) {
    for (const float size : {smallMark, largeMark}) {
        const Vec3 box = flatInDepth ? Vec3{size, size, 0} : Vec3{size, 0, size};
        drawing.box(at, box, noRotation, aimMark, DebugDrawing::Style::Wire);
    }
}

}  // namespace

void AimOnMousePosition::onUpdate() {
    const CameraController* controller = hasCharacter() ? cameraController() : nullptr;
    if (!hasCharacter()) return;
    if (!Enabled || controller == nullptr || !controller->camera) {
        // Switched off or without a camera, the action still writes this zero to lookAtPosition
        // below.
        AimPosition = Vec3{0};
    } else {
        // The pointer has to stay free to aim, where the camera would capture it to turn the view.
        if (acceptsInput()) service<Input>().claimMouse(MouseUse::Aim);
        // At 60 frames a second this covers about a sixth of the remaining distance per frame. The
        // clamp matters from 0.1 s frames upwards, where the aim would otherwise overshoot its
        // target.
        const float blend = clamp01(aimBlendRate * time().delta());
        if (TwoDimensional) {
            aimInPlane(blend);
        } else {
            aimInWorld(blend);
        }
    }
    character().aiming().lookAtPosition = AimPosition;
}

void AimOnMousePosition::aimInPlane(float blend) {
    const Ray ray = cameraController()->camera->rayThrough(service<Input>().pointerPosition());
    const Vec3 here = object().position();
    const Vec3 reference{here.x, character().spine().position().y, here.z};
    // Goes as far along the pointer's ray as the reference, at spine height, lies from the ray's
    // origin.
    const Vec3 point = ray.origin + ray.direction * glm::distance(ray.origin, reference);
    const float nearZ = character().object().position().z - sideViewDepth;
    const float side = std::min(std::abs(here.x - point.x), 1.0F);
    // Depth slides with the sideways distance, capped at 1 m. With both positions at z = 0, nearZ
    // is -3: a pointer level with the character aims at z = -3, one 0.25 m aside at -2.25, and one
    // 1 m or more aside at 0, in the character's own plane.
    const Vec3 target{point.x, point.y, nearZ + side * (here.z - nearZ)};
    AimPosition += (target - AimPosition) * blend;
    debugDrawing().line(reference, AimPosition, aimMark);
}

void AimOnMousePosition::aimInWorld(float blend) {
    const CameraController& controller = *cameraController();
    const Ray ray = controller.camera->rayThrough(service<Input>().pointerPosition());
    const auto hit = system<Physics>().raycast(ray, std::numeric_limits<float>::infinity(),
                                               {controller.crosshairMask, Triggers::Ignore});
    const Vec3 point = hit ? hit->point : Vec3{0};
    const Vec3 normal = hit ? hit->normal : Vec3{0};
    const Vec3 target = point + normal * NormalOffset;
    // A miss is carried as the zero vector and recognised by its length, so a hit within 0.01 mm
    // of the world origin counts as none too.
    const bool missed = glm::dot(point, point) < nothingHit;
    if (PreventResetingAimPosition) {
        // In this mode a miss keeps the last aim instead of sending it to the origin.
        if (!missed) AimPosition += (target - AimPosition) * blend;
        return;
    }
    AimPosition += (target - AimPosition) * blend;
    // Overrides the blended step above, so the aim jumps to the origin at once and eases out from
    // there on the next hit.
    if (missed) AimPosition = Vec3{0};
}

void AimOnMousePosition::onDrawDebug(DebugDrawing& drawing) {
    drawMarks(drawing, AimPosition, TwoDimensional);
}

void AimOnMousePosition::describe(Description<AimOnMousePosition>& description) {
    description.staticField("AimPosition", AimPosition)
        .field("Enabled", &AimOnMousePosition::Enabled)
        .field("NormalOffset", &AimOnMousePosition::NormalOffset)
        .field("PreventResetingAimPosition", &AimOnMousePosition::PreventResetingAimPosition)
        .field("TwoDimensional", &AimOnMousePosition::TwoDimensional);
}

void AimOnRightJoystickDirection::onStart() {
    // Replaces whatever the described field held with the scene's first controller.
    cameraController = scene().first<CameraController>();
}

void AimOnRightJoystickDirection::onUpdate() {
    // Unlike the pointer action, this one leaves lookAtPosition untouched while disabled.
    if (!Enabled || !hasCharacter()) return;
    followStick();
    Aiming& aiming = character().aiming();
    const Vec3 pivot = aiming.pivotPosition();
    if (SidescrollerAimMode) {
        AimPosition = pivot + directionOf({Xinput, Yinput, 0}) * DistanceFromCenter;
    } else {
        const Vec3 direction = directionOf({Xinput, 0, Yinput});
        Quat turn = noRotation;
        // A zero direction has no heading to look along, so the aim then stays on world forward,
        // without the camera's yaw.
        if (direction != Vec3{0}) {
            const float yaw = cameraController && cameraController->camera
                                  ? toEuler(cameraController->camera->object().rotation()).y
                                  : 0;
            // Both turns are about the vertical, so their angles add: stick fully right, 90
            // degrees, with the camera at 30 gives 120.
            turn = lookRotation(direction) * rotationAbout(worldUp, yaw);
        }
        AimPosition = pivot + turn * worldForward * DistanceFromCenter + object().up() * UpOffset;
    }
    aiming.lookAtPosition = AimPosition;
}

// Xinput and Yinput change only outside the dead zone, so the aim keeps its last direction once
// the stick is released.
void AimOnRightJoystickDirection::followStick() {
    const Vec2 stick = service<Input>().value(Action::Look);
    Aiming& aiming = character().aiming();
    // One axis past the dead zone is enough, and then both are taken as they are: (0.05, 0.5) is
    // used whole, (0.05, 0.08) is ignored.
    if (std::min(std::abs(stick.x), 1.0F) > stickDeadZone ||
        std::min(std::abs(stick.y), 1.0F) > stickDeadZone) {
        IsUsingJoystick = true;
        Yinput = stick.y;
        Xinput = stick.x;
        const Inventory* inventory = character().inventory();
        const Item* held = inventory != nullptr ? inventory->held() : nullptr;
        // Empty hands, or a character without an inventory, do not prevent firing mode; only a
        // held item that blocks it does.
        if (FireModeWhenHasJoystickDirection && (held == nullptr || !held->blocksFireMode)) {
            aiming.fireModeTimer = 0;
            aiming.firingMode = aiming.firingModeIk = true;
        }
    } else if (FireModeWhenHasJoystickDirection && IsUsingJoystick) {
        aiming.leaveFiringMode();
        // Clearing the flag makes this run once per release, so later idle frames do not end a
        // firing mode begun elsewhere.
        IsUsingJoystick = false;
    }
}

void AimOnRightJoystickDirection::onDrawDebug(DebugDrawing& drawing) {
    drawMarks(drawing, AimPosition, SidescrollerAimMode);
}

void AimOnRightJoystickDirection::describe(Description<AimOnRightJoystickDirection>& description) {
    description.staticField("AimPosition", AimPosition)
        .field("cameraController", &AimOnRightJoystickDirection::cameraController)
        .field("Enabled", &AimOnRightJoystickDirection::Enabled)
        .field("DistanceFromCenter", &AimOnRightJoystickDirection::DistanceFromCenter)
        .field("UpOffset", &AimOnRightJoystickDirection::UpOffset)
        .field("FireModeWhenHasJoystickDirection",
               &AimOnRightJoystickDirection::FireModeWhenHasJoystickDirection)
        .field("SidescrollerAimMode", &AimOnRightJoystickDirection::SidescrollerAimMode)
        .field("Xinput", &AimOnRightJoystickDirection::Xinput)
        .field("Yinput", &AimOnRightJoystickDirection::Yinput)
        .field("IsUsingJoystick", &AimOnRightJoystickDirection::IsUsingJoystick);
}

}  // namespace holdout::Zavtor::ActionScripts
