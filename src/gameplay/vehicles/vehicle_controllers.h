#pragma once

#include <vector>

#include "gameplay/vehicles/vehicle.h"

namespace holdout {

/// One wheel as a scene lists it for a vehicle kind.
struct VehicleWheel {
    Ref<WheelCollider> collider;
    Ref<Object> mesh;
    float throttle = 0;  ///< Share of the motor's torque.
    float brake = 1;     ///< Share of the brake's torque.
    float steer = 0;     ///< Degrees at full steering.
    bool justSpin = false;

    static void describe(Description<VehicleWheel>& description);
};

/// What the car and the two-wheelers share: the player's pedals, the overturn check, and a steering wheel or
/// handlebar that turns with the steering.
class DrivenVehicle : public Zavtor::VehicleSystem::Vehicle {
public:
    std::vector<VehicleWheel> wheels;  ///< The two of an axle side by side, left first.
    VehicleOverturnCheck overturnCheck;
    Ref<Object> steeringWheel;
    Vec3 steeringAxis = worldForward;  ///< In the steering wheel's own space.
    float steeringTurn = 90;           ///< Degrees of the steering wheel at full steering.

    void UpdateWheelsData() override;

    static void describe(Description<DrivenVehicle>& description);

protected:
    DrivenVehicle() = default;

    void onCreate() override;
    void onUpdate() override;

private:
    void readPlayerInput();
    void turnSteeringWheel();

    Quat steeringRest_ = noRotation;
};

/// A car: four wheels or more, with an anti-roll bar on each axle.
class CarController : public DrivenVehicle {
public:
    float antiRollForce = 1;  ///< See `SimulateAntiRollBar`.

    static void describe(Description<CarController>& description);

private:
    void onFixedUpdate() override;
};

/// A motorcycle or a bicycle: two wheels in line, front first. It holds itself upright and leans into turns.
class MotorcycleController : public DrivenVehicle {
public:
    float maxLean = 25;        ///< Degrees into a turn at full steering and speed.
    float fullLeanSpeed = 10;  ///< m/s from which a turn leans fully.
    float balanceRate = 8;     ///< 1/s at which it rights itself toward its lean.

    static void describe(Description<MotorcycleController>& description);

private:
    void onFixedUpdate() override;
};

}  // namespace holdout
