/*
 * Steers a vehicle straight toward a destination by writing its steer, throttle and brake requests
 * each frame. When a ray ahead hits something or the vehicle has been too slow for too long, a
 * timer starts and the next frames reverse with the steering mirrored until it runs out.
 */
#include "gameplay/vehicles/vehicle_ai.h"

#include <cmath>

#include "platform/scene/description.h"

namespace holdout {
namespace {

constexpr float reverseThrottle = -0.6F;
constexpr float turnSlowing = 0.5F;  // of the throttle at full steering

}  // namespace

void VehicleAI::describe(Description<VehicleAI>& description) {
    description.field("vehicle", &VehicleAI::vehicle)
        .field("destination", &VehicleAI::destination)
        .field("frontCheck", &VehicleAI::frontCheck)
        .field("cruiseThrottle", &VehicleAI::cruiseThrottle)
        .field("fullSteerAngle", &VehicleAI::fullSteerAngle)
        .field("backOutSeconds", &VehicleAI::backOutSeconds)
        .field("stuckSeconds", &VehicleAI::stuckSeconds)
        .field("stuckSpeed", &VehicleAI::stuckSpeed)
        .readOnly("isBackingOut", &VehicleAI::isBackingOut)
        .handler("RecalculatePath", &VehicleAI::RecalculatePath);
}

// Clears only the stuck time; backing out already under way goes on.
void VehicleAI::RecalculatePath() {
    stuck_ = 0;
}

void VehicleAI::onCreate() {
    // A vehicle assigned beforehand is kept.
    if (!vehicle) vehicle = object().find<Zavtor::VehicleSystem::Vehicle>();
}

void VehicleAI::onUpdate() {
    Zavtor::VehicleSystem::Vehicle& driven = *vehicle;
    if (!driven.IsOn) return;
    if (driven.IsGrounded) frontCheck.Check(object(), object().forward());
    const Vec3 way = glm::conjugate(object().rotation()) * (destination - object().position());
    // 0 is dead ahead, positive to the right, and height plays no part. With 10 m right and 10 m
    // ahead this is 45 degrees; at a `fullSteerAngle` of 90 that steers 0.5 and leaves 75 percent
    // of the cruise throttle.
    const float offCourse = glm::degrees(std::atan2(way.x, way.z));
    const float steer = std::clamp(offCourse / fullSteerAngle, -1.0F, 1.0F);
    const float seconds = time().delta();
    if (backingOut_ > 0) {
        backingOut_ -= seconds;
        // In reverse the nose swings against the steering, so the opposite lock turns it toward
        // the destination.
        driven.setSteer(-steer);
        driven.setThrottle(reverseThrottle);
        driven.setBrake(0);
        return;
    }
    // A single frame at or above `stuckSpeed` starts the count again.
    stuck_ = std::abs(driven.ForwardSpeed()) < stuckSpeed ? stuck_ + seconds : 0;
    // The check is not refreshed in the air, so its old result counts only on the ground. This
    // frame still drives forward; reversing begins with the next.
    if ((driven.IsGrounded && frontCheck.IsCollided) || stuck_ > stuckSeconds) {
        backingOut_ = backOutSeconds;
        stuck_ = 0;
    }
    driven.setSteer(steer);
    driven.setThrottle(cruiseThrottle * (1 - turnSlowing * std::abs(steer)));
    driven.setBrake(0);
}

void VehicleAI::onDrawDebug(DebugDrawing& drawing) {
    Zavtor::VehicleSystem::VehicleGizmo::DrawRaycastHit(drawing, object(), frontCheck, object().forward());
}

}  // namespace holdout
