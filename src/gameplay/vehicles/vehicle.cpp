/*
 * Turns steer, throttle and brake requests into wheel torque, steering angle and brake torque, and
 * reads back how the vehicle moves and stands. The setters only store limited requests; the frame
 * update measures velocity, smooths the requests into the `Final` values, drives the wheels, and
 * then derives the grounded state and the wheels' up direction from what the wheels reported. That
 * order matters, since each stage reads results of the ones before it. Physics steps use the
 * grounded state to right the vehicle in the air. Helpers for alignment, extra acceleration and an
 * anti-roll bar are left for derived vehicles to call.
 */
#include "gameplay/vehicles/vehicle.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/rigid_body.h"
#include "platform/scene/description.h"

namespace holdout::Zavtor::VehicleSystem {
namespace {

constexpr float limit(float value) {
    return std::clamp(value, -1.0F, 1.0F);
}

/// The raw throttle that counts as released for the automatic brake; the smoothing's dead zone is inclusive.
constexpr float releasedThrottle = 0.1F;
/// m/s either way that counts as moving, for the throttle that opposes the motion.
constexpr float movingSpeed = 0.1F;
constexpr float negligibleForce = 1;  // N
/// N/s at an `antiRollForce` of 1, when one wheel hangs free and the other is pressed in all the way; times
/// the fixed step, it is the push on the bar's ends in newtons.
constexpr float antiRollRate = 100000;

}  // namespace

void EngineSettings::describe(Description<EngineSettings>& description) {
    description.field("MaxForwardSpeed", &EngineSettings::MaxForwardSpeed)
        .field("MaxRearSpeed", &EngineSettings::MaxRearSpeed)
        .field("TorqueForce", &EngineSettings::TorqueForce)
        .field("BrakeForce", &EngineSettings::BrakeForce)
        .field("AutoBrakeForce", &EngineSettings::AutoBrakeForce)
        .field("AccelerationCurve", &EngineSettings::AccelerationCurve)
        .field("CenterOfMass", &EngineSettings::CenterOfMass);
}

void PadSmooth::describe(Description<PadSmooth>& description) {
    description.field("RiseRateThrottle", &PadSmooth::RiseRateThrottle)
        .field("FallRateThrotte", &PadSmooth::FallRateThrotte)
        .field("RiseRateSteer", &PadSmooth::RiseRateSteer)
        .field("FallRateSteer", &PadSmooth::FallRateSteer)
        .field("RiseRateBrake", &PadSmooth::RiseRateBrake)
        .field("RiseFallBrake", &PadSmooth::RiseFallBrake);
}

WheelData::WheelData(Ref<holdout::WheelCollider> collider, Ref<Object> mesh, bool justRotateWheelXAxis,
                     float throttleIntensity, float brakeIntensity, float maxSteer)
    : WheelCollider(std::move(collider)),
      WheelMesh(std::move(mesh)),
      JustRotateWheelXAxis(justRotateWheelXAxis),
      ThrottleInfluence(throttleIntensity),
      MaxSteerAngle(maxSteer),
      BrakeIncluence(brakeIntensity) {}

// Without a collider the earlier results stay as they were, so readers of `IsGrounded` have to
// check the collider too.
void WheelData::UpdateData() {
    if (!WheelCollider) return;
    WheelHit = {};
    IsGrounded = WheelCollider->getGroundHit(WheelHit);
    // Uses the angle the collider holds now. UpdateWheels calls this before ApplyControl, so
    // `WheelForward` shows the steering set on the previous update.
    const Quat steered =
        WheelCollider->object().rotation() * rotationAbout(worldUp, WheelCollider->steerAngle);
    WheelForward = steered * worldForward;
}

// The influences are plain factors: at a `ThrottleInfluence` of 0 the wheel rolls undriven, and at
// a `MaxSteerAngle` of 30 a steer of -0.5 gives -15 degrees.
void WheelData::ApplyControl(float throttle, float steer, float brake) {
    if (!WheelCollider) return;
    WheelCollider->motorTorque = ThrottleInfluence * throttle;
    WheelCollider->steerAngle = MaxSteerAngle * steer;
    WheelCollider->brakeTorque = BrakeIncluence * brake;
}

void WheelData::SyncWheelTransform(float seconds) {
    if (!WheelCollider) return;
    Vec3 position{0};
    Quat rotation = noRotation;
    WheelCollider->getWorldPose(position, rotation);
    // Revolutions a minute become degrees a second: 600 rpm is 3600 degrees a second, or 72
    // degrees in a 0.02 s frame.
    _wheelRotationX += seconds * (WheelCollider->rpm() / 60 * 360);
    // One correction each way brings the angle back into range as long as a frame turns the wheel
    // by less than a full turn.
    if (_wheelRotationX > 360) _wheelRotationX -= 360;
    if (_wheelRotationX < 0) _wheelRotationX += 360;
    if (JustRotateWheelXAxis && WheelMesh && WheelMesh->parent() != nullptr) {
        // Replaces the collider's rotation with spin about the parent's x axis, so the mesh shows
        // no steering; its position still follows the suspension.
        rotation = WheelMesh->parent()->rotation() * rotationAbout(worldRight, _wheelRotationX);
    }
    // Stored even when there is no mesh, because updateWheelsUpDirection works from these
    // positions.
    WheelPosition = position;
    WheelRotation = rotation;
    if (WheelMesh) WheelMesh->place(position, rotation);
}

// Tuning and switches are offered as fields, while requests, smoothed values and measurements are
// read-only. The two handlers can be invoked by name.
void Vehicle::describe(Description<Vehicle>& description) {
    description.field("CanTurnToUpInAir", &Vehicle::CanTurnToUpInAir)
        .field("UseDefaultInputs", &Vehicle::UseDefaultInputs)
        .field("Engine", &Vehicle::Engine)
        .field("DrivePadSmooth", &Vehicle::DrivePadSmooth)
        .field("SteerVsSpeed", &Vehicle::SteerVsSpeed)
        .field("RotateToUpInAirSpeed", &Vehicle::RotateToUpInAirSpeed)
        .field("IsOn", &Vehicle::IsOn)
        .field("ControlsEnabled", &Vehicle::ControlsEnabled)
        .readOnly("Throttle", &Vehicle::Throttle)
        .readOnly("Steer", &Vehicle::Steer)
        .readOnly("Brake", &Vehicle::Brake)
        .readOnly("FinalSteer", &Vehicle::FinalSteer)
        .readOnly("FinalThrottle", &Vehicle::FinalThrottle)
        .readOnly("FinalBrake", &Vehicle::FinalBrake)
        .readOnly("IsGrounded", &Vehicle::IsGrounded)
        .readOnly("LocalVelocity", &Vehicle::LocalVelocity)
        .readOnly("Velocity", &Vehicle::Velocity)
        .readOnly("WheelsUpDirection", &Vehicle::WheelsUpDirection)
        .readOnly("CurrentSteerVsSpeed", &Vehicle::CurrentSteerVsSpeed)
        .readOnly("ForwardSpeed", &Vehicle::ForwardSpeed)
        .readOnly("WheelsCount", &Vehicle::WheelsCount)
        .handler("UpdateWheelsData", &Vehicle::UpdateWheelsData)
        .handler("UpdateCenterOfMass", &Vehicle::UpdateCenterOfMass);
}

// Stores a request, so 1.5 becomes 1; the wheels feel it only through the next onUpdate. The
// automatic brake and the opposing-motion test read this raw value, not the smoothed one.
void Vehicle::setThrottle(float value) {
    _throttle = limit(value);
}

void Vehicle::setSteer(float value) {
    _steer = limit(value);
}

void Vehicle::setBrake(float value) {
    _brake = limit(value);
}

WheelData* Vehicle::GetWheel(int index) {
    // Negative indices must be refused before the cast, which would turn them into huge unsigned
    // ones. The pointer returned is into the vector and dangles once the list is refilled or
    // grows.
    if (index < 0 || index >= WheelsCount()) {
        log().error("Invalid wheel index: {}", index);
        return nullptr;
    }
    return &WheelsData[static_cast<std::size_t>(index)];
}

// The body gets the value only when this runs, at the start or through the handler, so a later
// change to `Engine.CenterOfMass` needs another call.
void Vehicle::UpdateCenterOfMass() {
    if (RigidBody) RigidBody->setCenterOfMass(Engine.CenterOfMass);
}

void Vehicle::onCreate() {
    CanTurnToUpInAir = true;
    RigidBody = object().find<holdout::RigidBody>();
    // Virtual, so a derived vehicle fills `WheelsData` here, before the first update walks the
    // list.
    UpdateWheelsData();
}

void Vehicle::onStart() {
    UpdateCenterOfMass();
}

void Vehicle::onFixedUpdate() {
    // `IsGrounded` dates from the last onUpdate, and stays false for a vehicle with no wheels,
    // which is therefore righted all the time.
    if (!IsGrounded && CanTurnToUpInAir) AlignVehicleToNormal(worldUp, RotateToUpInAirSpeed);
}

void Vehicle::onUpdate() {
    if (!RigidBody) return;
    Velocity = RigidBody->velocity();
    // The conjugate of a unit quaternion is its inverse, so this takes the world velocity into the
    // vehicle's axes, where z is the signed forward speed.
    LocalVelocity = glm::conjugate(object().rotation()) * Velocity;
    CurrentSteerVsSpeed = clamp01(SteerVsSpeed.evaluate(std::abs(LocalVelocity.z)));
    ProcessInputs();
    UpdateWheels();
    updateGroundedState();
    updateWheelsUpDirection();
}

void Vehicle::ProcessInputs() {
    const float v = LocalVelocity.z;
    // Throttle against the motion also requests full brake: at 0.5 throttle while rolling back at
    // 3 m/s the target is 1, which the default rate reaches from 0 in half a second. Below 0.1 m/s
    // the driver's own brake request applies again.
    const bool opposesMotion = (_throttle > releasedThrottle && v < -movingSpeed) ||
                               (_throttle < -releasedThrottle && v > movingSpeed);
    const float brakeTarget = opposesMotion ? 1 : _brake;
    const PadSmooth& pad = DrivePadSmooth;
    FinalSteer = ProcessInput(_steer, FinalSteer, pad.RiseRateSteer, pad.FallRateSteer, INPUTS_DEATH_ZONE);
    FinalThrottle =
        ProcessInput(_throttle, FinalThrottle, pad.RiseRateThrottle, pad.FallRateThrotte, INPUTS_DEATH_ZONE);
    FinalBrake =
        ProcessInput(brakeTarget, FinalBrake, pad.RiseRateBrake, pad.RiseFallBrake, INPUTS_DEATH_ZONE);
}

// Falling back, the value may land just past 0; the next frame finds it in the dead zone and snaps it.
float Vehicle::ProcessInput(float targetInput, float currentInput, float riseRate, float fallRate,
                            float deathZone) const {
    const float seconds = time().delta();
    float target = limit(targetInput);
    if (std::abs(target) <= deathZone) target = 0;
    float value = currentInput;
    // The rise rate serves any target outside the dead zone, even a smaller one or one of the
    // other sign; the fall rate applies only on the way to 0. At a rate of 2 and a 0.02 s frame
    // the value moves by 0.04.
    if (target != 0) {
        value = moveTowards(value, target, riseRate * seconds);
    } else if (std::abs(value) <= deathZone) {
        value = 0;
    } else {
        value -= std::copysign(fallRate * seconds, value);
    }
    return limit(value);
}

void Vehicle::UpdateWheels() {
    // With the controls disabled the vehicle rolls freely, without even the automatic brake. With
    // only the engine off, it loses drive and steering but keeps its brakes.
    if (!ControlsEnabled) return UpdateWheels(0, 0, 0);
    const float brake =
        std::abs(_throttle) < releasedThrottle ? Engine.AutoBrakeForce : Engine.BrakeForce * FinalBrake;
    if (!IsOn) return UpdateWheels(0, 0, brake);
    const float v = LocalVelocity.z;
    // The inner max keeps the clamp's upper bound from falling below its lower one, which
    // std::clamp does not allow, should the setting be negative. At 15 m/s of 30 the result is
    // 0.5.
    const float forward =
        fraction(std::clamp(v, 0.0F, std::max(Engine.MaxForwardSpeed, 0.0F)), Engine.MaxForwardSpeed);
    const float rear =
        fraction(std::abs(std::clamp(v, -std::max(Engine.MaxRearSpeed, 0.0F), 0.0F)), Engine.MaxRearSpeed);
    // The speed has one sign, so at most one of the two shares is above 0. With the default curve,
    // torque is full at rest and gone at top speed in either direction.
    const float curveInput = forward > 0 ? forward : rear;
    const float torque = Engine.TorqueForce * Engine.AccelerationCurve.evaluate(curveInput) * FinalThrottle;
    // Steering narrows with speed: the default curve gives 0.3 at 35 m/s, so a wheel with a 30
    // degree maximum turns 9.
    UpdateWheels(torque, FinalSteer * CurrentSteerVsSpeed, brake);
}

void Vehicle::UpdateWheels(float throttle, float steer, float brake) {
    const float seconds = time().delta();
    for (WheelData& wheel : WheelsData) {
        // Contact is read first, then the controls are set, and the mesh is moved last.
        wheel.UpdateData();
        wheel.ApplyControl(throttle, steer, brake);
        wheel.SyncWheelTransform(seconds);
    }
}

void Vehicle::updateGroundedState() {
    WheelHit = {};
    IsGrounded = false;
    for (const WheelData& wheel : WheelsData) {
        // The first grounded wheel in list order supplies `WheelHit`; one is enough to count as
        // grounded.
        if (!wheel.WheelCollider || !wheel.IsGrounded) continue;
        WheelHit = wheel.WheelHit;
        IsGrounded = true;
        return;
    }
}

// An odd wheel out has no partner, and leaves the sum alone.
void Vehicle::updateWheelsUpDirection() {
    // Starting from world up gives an answer without any wheels and pulls the result toward
    // vertical: two pairs whose lines both tilt by 30 degrees yield about 20.
    Vec3 sum = worldUp;
    // Wheels pair up by their place in the list, 0 with 1 and 2 with 3, so its order decides which
    // lines are measured.
    for (std::size_t i = 0; i + 1 < WheelsData.size(); i += 2) {
        const WheelData& first = WheelsData[i];
        const WheelData& second = WheelsData[i + 1];
        if (!first.WheelCollider || !second.WheelCollider) continue;
        // Looking along the line from one wheel to the other, the up that results is square to
        // that line and as near to world up as it can be.
        sum += lookRotation(second.WheelPosition - first.WheelPosition, worldUp) * worldUp;
    }
    WheelsUpDirection = directionOf(sum);
}

void Vehicle::AlignVehicleToNormal(const Vec3& Normal, float alignmentSpeed) {
    // A share of the angle still left, so the turn slows as it nears the normal: at a speed of 1 a
    // 0.02 s step covers 2 percent. The clamp keeps a long step from overshooting.
    const float t = clamp01(time().delta() * alignmentSpeed);
    const Quat current = object().rotation();
    const Quat target = rotationBetween(object().up(), Normal) * current;
    object().setRotation(blend(current, target, t));
}

void Vehicle::SimulateGroundAlignment(float alignmentSpeed) {
    // The grounded counterpart of the righting in onFixedUpdate; the two never act on the same
    // grounded state.
    if (IsGrounded) AlignVehicleToNormal(WheelsUpDirection, alignmentSpeed);
}

void Vehicle::AddForwardAcceleration(float AccelerationForce) {
    // Acts on the body rather than through the wheels, so it works without ground contact and
    // ignores throttle and top speed.
    if (IsOn && RigidBody) RigidBody->push(object().forward() * AccelerationForce, Push::Acceleration);
}

void Vehicle::SimulateAntiRollBar(float antiRollForce, holdout::WheelCollider* leftWheel,
                                  holdout::WheelCollider* rightWheel) {
    if (leftWheel == nullptr || rightWheel == nullptr || !RigidBody) return;
    WheelContact left;
    WheelContact right;
    const bool leftGrounded = leftWheel->getGroundHit(left);
    const bool rightGrounded = rightWheel->getGroundHit(right);
    if (!leftGrounded && !rightGrounded) return;
    // Gives 1 for a spring fully extended or a wheel in the air, and 0 for one pressed in all the
    // way. With a radius of 0.35, a contact at y = -0.45 and 0.2 of suspension, it is 0.1 / 0.2 =
    // 0.5.
    const auto travel = [](const holdout::WheelCollider& wheel, bool grounded, const WheelContact& contact) {
        if (!grounded) return 1.0F;
        const float y = wheel.object().toLocalPoint(contact.point).y;
        return fraction(-y - wheel.radius, wheel.suspensionDistance);
    };
    // Positive when the left wheel hangs lower than the right. At an `antiRollForce` of 1, a 0.02
    // s step and travels of 1 and 0.5, it is 1000 N.
    const float force = GameTime::fixedStep * antiRollRate * antiRollForce *
                        (travel(*leftWheel, leftGrounded, left) - travel(*rightWheel, rightGrounded, right));
    // Any push wakes the body, and a level vehicle at rest should be let to sleep.
    if (std::abs(force) < negligibleForce) return;
    // The extended side is pushed down and the compressed side up, which counters the roll. A
    // wheel in the air gets no push, so the other one acts alone.
    if (leftGrounded) {
        RigidBody->pushAt(leftWheel->object().up() * -force, leftWheel->object().position(), Push::Force);
    }
    if (rightGrounded) {
        RigidBody->pushAt(rightWheel->object().up() * force, rightWheel->object().position(), Push::Force);
    }
}

void Vehicle::onDrawDebug(DebugDrawing& drawing) {
    drawing.line(object().position(), object().position() + WheelsUpDirection, Color{1, 0.92F, 0.016F, 1});
}

}  // namespace holdout::Zavtor::VehicleSystem
