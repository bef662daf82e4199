/*
 * Poses a seated driver during the animator's inverse-kinematics pass, from the speed, throttle
 * and steering of the vehicle being driven. Enabling the component joins the animator's callback,
 * and starting it creates the two foot markers that ground placement needs. While the character
 * drives, the callback lends the pass to the pose code through `kinematics_` and clears it
 * afterwards. The figures that do not depend on the ground are worked out first, then spine, head,
 * hands and feet are set in that order. A rig that lacks one of a pair of targets leaves that pair
 * of limbs alone.
 */
#include "gameplay/vehicles/procedural_driving_animation.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/animation/inverse_kinematics.h"
#include "platform/physics/physics.h"
#include "platform/scene/description.h"

namespace holdout::Zavtor::FX {
namespace {

constexpr float fastestPose = 15;       // m/s past which the pose no longer changes
constexpr float feetOnPedalsSpeed = 5;  // m/s from which the feet stay on the rig's targets
constexpr float footRay = 0.8F;         // m
constexpr float footOutside = 0.2F;     // m beside a target that a foot looks for the ground
constexpr float soleHeight = 0.15F;     // m from the ground up to the ankle

}  // namespace

Vec3 axisVector(Axis axis, bool inverted) {
    const float sign = inverted ? -1.0F : 1.0F;
    switch (axis) {
        case Axis::X:
            return worldRight * sign;
        case Axis::Y:
            return worldUp * sign;
        case Axis::Z:
            return worldForward * sign;
    }
    // Reached only by a value outside the three enumerators; the zero vector then stands for no
    // direction.
    return Vec3(0);
}

void ProceduralDrivingAnimation::describe(Description<ProceduralDrivingAnimation>& description) {
    description.field("Enabled", &ProceduralDrivingAnimation::Enabled)
        .field("FootPlacer", &ProceduralDrivingAnimation::FootPlacer)
        .field("GroundLayer", &ProceduralDrivingAnimation::GroundLayer)
        .field("SpineLean", &ProceduralDrivingAnimation::SpineLean)
        .field("LeanDirection", &ProceduralDrivingAnimation::LeanDirection)
        .field("ForwardLeanAxis", &ProceduralDrivingAnimation::ForwardLeanAxis)
        .field("SidesLeanAxis", &ProceduralDrivingAnimation::SidesLeanAxis)
        .field("InvertForwardLean", &ProceduralDrivingAnimation::InvertForwardLean)
        .field("InvertSideLean", &ProceduralDrivingAnimation::InvertSideLean)
        .readOnly("DriveAbility", &ProceduralDrivingAnimation::DriveAbility)
        .readOnly("LeftFootTargetPosition", &ProceduralDrivingAnimation::LeftFootTargetPosition)
        .readOnly("RightFootTargetPosition", &ProceduralDrivingAnimation::RightFootTargetPosition);
}

// `joined_` keeps a second enabling from registering the callback twice. Without a character or an
// animator it stays false, so a later enabling tries again.
void ProceduralDrivingAnimation::onEnable() {
    Animator* animator = hasCharacter() ? this->animator() : nullptr;
    if (animator == nullptr || joined_) return;
    animator->joinInverseKinematics(*this, &ProceduralDrivingAnimation::onInverseKinematics);
    joined_ = true;
}

void ProceduralDrivingAnimation::onStart() {
    DriveAbility = object().find<DriveVehicles>();
    // The markers outlive a single pass: placeFeet reads back the rotation it gave them last time,
    // so they must exist before a foot is placed on the ground.
    for (Ref<Object>* marker : {&LeftFootTargetPosition, &RightFootTargetPosition}) {
        Object& made = object().addChild(marker == &LeftFootTargetPosition ? "LeftFootTargetPosition"
                                                                           : "RightFootTargetPosition");
        made.setPosition(object().position());
        *marker = &made;
    }
}

void ProceduralDrivingAnimation::onInverseKinematics(InverseKinematics& kinematics) {
    // A character that is disabled on entering the vehicle gets no pose, and neither does one that
    // is not driving.
    if (!Enabled || !DriveAbility || DriveAbility->DisableCharacterOnEnter || !DriveAbility->IsDriving())
        return;
    // The pass is borrowed for this call only. Clearing the pointer afterwards makes
    // DoProceduralDrivingAnimation return early when it is called outside a pass.
    kinematics_ = &kinematics;
    DoProceduralDrivingAnimation(DriveAbility->CurrentVehicle.get(),
                                 DriveAbility->CurrentVehicleCharacterIK.get());
    kinematics_ = nullptr;
}

DrivingPoseFigures ProceduralDrivingAnimation::poseFigures(const Vehicle& vehicle,
                                                           const VehicleCharacterIK& rig) const {
    DrivingPoseFigures figures;
    // Only the size of the speed counts, so reversing at 4 m/s poses like driving at 4 m/s, and 30
    // m/s poses like 15.
    const float c = std::min(std::abs(vehicle.ForwardSpeed()), fastestPose);
    const float steer = vehicle.FinalSteer;
    const float hint = rig.KneeHintWeight;
    figures.poseSpeed = c;
    // Each knee moves outward only for a turn to its own side; the clamps drop the other half of
    // the steering. At 15 m/s, a hint weight of 1 and full left steering (-1), the left x is -(3 +
    // 4.5) = -7.5 while the right stays at 3.
    figures.leftKneeHint = {-(3 * hint - c * (6 * std::clamp(steer, -1.0F, 0.0F)) / 20), 0, 10};
    figures.rightKneeHint = {3 * hint + c * (6 * std::clamp(steer, 0.0F, 1.0F)) / 20, 0, 10};
    // At 15 m/s and full throttle this gives 3.75 degrees. A negative throttle turns the lean the
    // other way, and at a standstill there is none.
    figures.forwardLean = c * 0.25F * vehicle.FinalThrottle;
    const Vec3 side = axisVector(SidesLeanAxis, InvertSideLean);
    // `LeanDirection` slides the axis from world up at 0, a pure twist, to the chosen side axis at
    // 1. With the defaults of 0.2 and Z it is (0, 0.8, 0.2), so the spine mostly twists and tips a
    // little.
    figures.sideLeanAxis = worldUp + (side - worldUp) * clamp01(LeanDirection);
    // At 15 m/s and full right steering this is -3 degrees; the sign follows the steering.
    figures.sideLean = (c / -5) * steer;
    return figures;
}

void ProceduralDrivingAnimation::DoProceduralDrivingAnimation(Vehicle* vehicle,
                                                              VehicleCharacterIK* vehicleCharacterIK) {
    // HeadLookAtAnimation and placeFeet use these pointers without testing them again, so this
    // check must stay ahead of both.
    if (vehicle == nullptr || vehicleCharacterIK == nullptr || kinematics_ == nullptr) return;
    // The limp are posed by their fall alone.
    if (DriveAbility && DriveAbility->isRagdolled()) return;
    const VehicleCharacterIK& rig = *vehicleCharacterIK;
    const DrivingPoseFigures figures = poseFigures(*vehicle, rig);
    // Our inverse kinematics acts at once, so the spine leans first and the hands and feet then find their
    // targets from where it has put the shoulders and hips.
    if (SpineLean) {
        kinematics_->inclineSpine(axisVector(ForwardLeanAxis, InvertForwardLean), figures.forwardLean,
                                  rig.FrontLeanWeight);
        kinematics_->inclineSpine(figures.sideLeanAxis, figures.sideLean, rig.SideLeanWeight);
    }
    HeadLookAtAnimation(vehicle, vehicleCharacterIK);
    if (rig.RightHandTarget && rig.LeftHandTarget) {
        kinematics_->placeHand(Side::Left, *rig.LeftHandTarget, 1);
        kinematics_->placeHand(Side::Right, *rig.RightHandTarget, 1);
    }
    if (rig.LeftFootTarget && rig.RightFootTarget) placeFeet(*vehicle, rig, figures);
}

void ProceduralDrivingAnimation::HeadLookAtAnimation(Vehicle* vehicle,
                                                     VehicleCharacterIK* vehicleCharacterIK) {
    const Object& car = vehicle->object();
    // The point starts at the character but follows the car's axes, so it tilts with the car. At
    // full steering it lies 8 m aside for 10 m ahead, about 39 degrees into the turn.
    const Vec3 point = object().position() + car.forward() * 10.0F + car.up() * 0.6F +
                       car.right() * (vehicle->FinalSteer * 8);
    kinematics_->lookAt(point, vehicleCharacterIK->LookAtWeight, 0);
}

void ProceduralDrivingAnimation::placeFeet(const Vehicle& vehicle, const VehicleCharacterIK& rig,
                                           const DrivingPoseFigures& figures) {
    const float hint = rig.KneeHintWeight;
    const Vec3& leftHint = figures.leftKneeHint;
    const Vec3& rightHint = figures.rightKneeHint;
    if (!FootPlacer || !rig.FootPlacement) {
        // Without ground placement the feet go straight to the rig's targets at any speed, and the
        // markers are left untouched.
        kinematics_->placeFoot(Side::Left, rig.LeftFootTarget->position(), rig.LeftFootTarget->rotation(), 1,
                               leftHint, hint);
        kinematics_->placeFoot(Side::Right, rig.RightFootTarget->position(), rig.RightFootTarget->rotation(),
                               1, rightHint, hint);
        return;
    }
    const Object& car = vehicle.object();
    // 0 at a standstill, 0.5 at 2.5 m/s and 1 at 5 m/s, but up to 3 at the 15 m/s cap, which is
    // why the position below limits it to 1.
    const float share = figures.poseSpeed / feetOnPedalsSpeed;
    Physics& physics = system<Physics>();
    const auto place = [&](Side side, const Object& target, Object& marker, const Vec3& kneeHint) {
        const float outward = side == Side::Left ? -footOutside : footOutside;
        // The search starts beside the pedal, left for the left foot and right for the right, and
        // moves forward by up to 3 m as the speed grows.
        const Vec3 from = target.position() + car.forward() * share + car.right() * outward;
        const auto hit = physics.raycast({from, -car.up()}, footRay, {GroundLayer, Triggers::Ignore, &car});
        // The ankle is held above the hit along the surface normal. When the ray finds nothing
        // within its reach, the pedal target stands in for the ground, so the foot's position
        // stays on the pedal at any speed.
        const Vec3 ground = hit ? hit->point + hit->normal * soleHeight : target.position();
        const Vec3 normal = hit ? hit->normal : Vec3(0);
        // Tilts the marker from its last rotation by the turn that brings its up onto the normal,
        // so the foot keeps the heading it had instead of taking a new one from the ground.
        const Quat onGround = rotationBetween(marker.up(), normal) * marker.rotation();
        // At 2.5 m/s the foot is halfway between the ground and the pedal; from 5 m/s its position
        // is the pedal's.
        marker.place(ground + (target.position() - ground) * std::min(share, 1.0F),
                     blend(onGround, target.rotation(), share));
        kinematics_->placeFoot(side, marker.position(), marker.rotation(), 1, kneeHint, hint);
    };
    place(Side::Left, *rig.LeftFootTarget, *LeftFootTargetPosition, leftHint);
    place(Side::Right, *rig.RightFootTarget, *RightFootTargetPosition, rightHint);
}

}  // namespace holdout::Zavtor::FX
