#include "gameplay/vehicles/vehicle_controllers.h"

#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/description.h"
#include "platform/shooter/player/player_control.h"
#include "platform/shooter/player/player_lookup.h"

namespace holdout {
namespace {

/// The raw throttle that brakes without driving: outside the automatic brake, inside the smoothing's dead
/// zone.
constexpr float brakingThrottle = 0.1F;
constexpr float settledLean = 0.05F;  // degrees
constexpr float settledRoll = 0.5F;   // degrees a second

}  // namespace

void VehicleWheel::describe(Description<VehicleWheel>& description) {
    description.field("collider", &VehicleWheel::collider)
        .field("mesh", &VehicleWheel::mesh)
        .field("throttle", &VehicleWheel::throttle)
        .field("brake", &VehicleWheel::brake)
        .field("steer", &VehicleWheel::steer)
        .field("justSpin", &VehicleWheel::justSpin);
}

void DrivenVehicle::describe(Description<DrivenVehicle>& description) {
    description.extends<Vehicle>()
        .field("wheels", &DrivenVehicle::wheels)
        .field("overturnCheck", &DrivenVehicle::overturnCheck)
        .field("steeringWheel", &DrivenVehicle::steeringWheel)
        .field("steeringAxis", &DrivenVehicle::steeringAxis)
        .field("steeringTurn", &DrivenVehicle::steeringTurn);
}

void DrivenVehicle::UpdateWheelsData() {
    WheelsData.clear();
    for (const VehicleWheel& wheel : wheels) {
        WheelsData.emplace_back(wheel.collider, wheel.mesh, wheel.justSpin, wheel.throttle, wheel.brake,
                                wheel.steer);
    }
}

void DrivenVehicle::onCreate() {
    Vehicle::onCreate();
    if (steeringWheel) steeringRest_ = steeringWheel->localRotation();
}

void DrivenVehicle::onUpdate() {
    Vehicle::onUpdate();
    turnSteeringWheel();
    // Nobody's foot stays on the pedal of a car that is off: its driver has got out or fallen out.
    if (!IsOn) {
        if (UseDefaultInputs) _steer = _throttle = _brake = 0;
        return;
    }
    if (UseDefaultInputs) readPlayerInput();
    overturnCheck.OverturnCheck(object());
    overturnCheck.AntiOverturn(object());
}

// Only a player in control drives. Brake alone writes a throttle that gives no drive and lets the full brake
// through.
void DrivenVehicle::readPlayerInput() {
    const Character* player = scene().system<PlayerLookup>().player();
    if (player == nullptr || !PlayerControl::isInControl(*player)) {
        _steer = _throttle = _brake = 0;
        return;
    }
    const Input& input = service<Input>();
    const Vec2 stick = input.value(Action::Move);
    const bool braking = input.held(Action::Jump);
    _steer = std::clamp(stick.x, -1.0F, 1.0F);
    _throttle = std::clamp(stick.y, -1.0F, 1.0F);
    _brake = braking ? 1 : 0;
    if (braking && std::abs(_throttle) < brakingThrottle) _throttle = brakingThrottle;
}

void DrivenVehicle::turnSteeringWheel() {
    if (!steeringWheel) return;
    steeringWheel->setLocalRotation(steeringRest_ * rotationAbout(steeringAxis, FinalSteer * steeringTurn));
}

void CarController::describe(Description<CarController>& description) {
    description.extends<DrivenVehicle>().field("antiRollForce", &CarController::antiRollForce);
}

void CarController::onFixedUpdate() {
    Vehicle::onFixedUpdate();
    for (std::size_t i = 0; i + 1 < WheelsData.size(); i += 2) {
        SimulateAntiRollBar(antiRollForce, WheelsData[i].WheelCollider.get(),
                            WheelsData[i + 1].WheelCollider.get());
    }
}

void MotorcycleController::describe(Description<MotorcycleController>& description) {
    description.extends<DrivenVehicle>()
        .field("maxLean", &MotorcycleController::maxLean)
        .field("fullLeanSpeed", &MotorcycleController::fullLeanSpeed)
        .field("balanceRate", &MotorcycleController::balanceRate);
}

// Two wheels in line cannot hold the body up, so it is held toward the ground's slope, leaning into the turn,
// and no roll is left to build up about its length.
void MotorcycleController::onFixedUpdate() {
    Vehicle::onFixedUpdate();
    CanTurnToUpInAir = true;
    const Vec3 forward = object().forward();
    const Vec3 ground = IsGrounded ? WheelsUpDirection : worldUp;
    const float speedShare = fullLeanSpeed > 0 ? clamp01(std::abs(ForwardSpeed()) / fullLeanSpeed) : 1;
    const Vec3 leaning = rotationAbout(forward, -FinalSteer * maxLean * speedShare) * ground;
    // Already there, it is left alone, so that a parked one can fall asleep.
    if (angleBetween(object().up(), leaning) > settledLean) AlignVehicleToNormal(leaning, balanceRate);
    if (RigidBody) {
        const Vec3 spin = RigidBody->angularVelocity();
        const float roll = glm::dot(spin, forward);
        if (std::abs(roll) > settledRoll) RigidBody->setAngularVelocity(spin - forward * roll);
    }
}

}  // namespace holdout
