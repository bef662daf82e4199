#pragma once

#include <vector>

#include "platform/core/curve.h"
#include "platform/physics/query.h"
#include "platform/physics/wheel_collider.h"
#include "platform/scene/component.h"

namespace holdout {
class RigidBody;
}

namespace holdout::Zavtor::VehicleSystem {

/// Engine tuning: how hard a vehicle pulls and brakes, and how fast it may go.
struct EngineSettings {
    float MaxForwardSpeed = 30;  ///< m/s; the acceleration curve is read at 1 here.
    float MaxRearSpeed = 20;     ///< m/s in reverse, likewise.
    float TorqueForce = 600;     ///< N·m at full throttle where the curve gives 1.
    float BrakeForce = 1200;     ///< N·m at full brake.
    float AutoBrakeForce = 100;  ///< N·m whenever the throttle is let go.
    Curve AccelerationCurve{{0, 1}, {1, 0}};
    Vec3 CenterOfMass{0};  ///< In the vehicle's own space.

    static void describe(Description<EngineSettings>& description);
};

/// How fast each smoothed input follows its request, in units a second.
struct PadSmooth {
    float RiseRateThrottle = 2;
    float FallRateThrotte = 2;
    float RiseRateSteer = 4;
    float FallRateSteer = 4;
    float RiseRateBrake = 2;
    float RiseFallBrake = 2;

    static void describe(Description<PadSmooth>& description);
};

/// One wheel of a vehicle: its physics, its visible mesh, and its shares of drive, steering and brake.
struct WheelData {
    float _wheelRotationX = 0;  ///< Degrees of spin, 0..360.
    Ref<holdout::WheelCollider> WheelCollider;
    Ref<Object> WheelMesh;
    bool JustRotateWheelXAxis = false;
    float ThrottleInfluence = 0;
    float MaxSteerAngle = 0;  ///< Degrees at full steering.
    float BrakeIncluence = 0;
    Vec3 WheelPosition{0};
    Quat WheelRotation = noRotation;
    Vec3 WheelForward{0};
    bool IsGrounded = false;
    WheelContact WheelHit;

    WheelData() = default;
    /// The order is throttle, brake, steer, unlike the fields.
    WheelData(Ref<holdout::WheelCollider> collider, Ref<Object> mesh, bool justRotateWheelXAxis,
              float throttleIntensity, float brakeIntensity, float maxSteer);

    void UpdateData();
    void ApplyControl(float throttle, float steer, float brake);
    void SyncWheelTransform(float seconds);
};

/// The base of every drivable wheeled vehicle: it smooths the steer, throttle and brake requests, turns them
/// into each wheel's torque, brake and steering, keeps the wheel meshes on their wheels, and tells its speed,
/// whether it is on the ground and which way its wheels face up. A derived vehicle fills the wheel list.
class Vehicle : public Component {
public:
    /// Whether a vehicle lies on its back: something on the layers fills a box above its roof.
    struct VehicleOverturnCheck {
        Vec3 CheckboxPosition{0, 1.5F, 0};     ///< In the vehicle's space.
        Vec3 CheckboxScale{0.4F, 0.3F, 1.5F};  ///< Half extents.
        LayerMask CheckboxLayerMask;
        bool EnableAntiOverturn = false;  ///< Only the drawing reads it.
        float AntiOverturnSpeed = 1;      ///< 1/s
        bool IsOverturned = false;
        RayHit GroundHit;

        void OverturnCheck(const Object& vehicle);
        /// Turns the vehicle toward the ground's normal, or toward world up while there is no ground hit.
        void AntiOverturn(Object& vehicle) const;

        static void describe(Description<VehicleOverturnCheck>& description);
    };

    /// Whether anything on the layers fills a box about the vehicle.
    struct VehicleOverlapBoxCheck {
        Vec3 CheckboxPosition{0};
        Vec3 CheckboxScale{0.4F};
        LayerMask CheckboxLayerMask;
        bool Collided = false;
        RayHit GroundHit;

        void Check(const Object& vehicle);

        static void describe(Description<VehicleOverlapBoxCheck>& description);
    };

    /// Whether a ray from a point of the vehicle runs into something on the layers.
    struct VehicleRaycastCheck {
        Vec3 OriginPosition{0};
        float RayMaxDistance = 1;  ///< m
        LayerMask RayLayerMask;
        bool IsCollided = false;
        RayHit raycastHit;

        void Check(const Object& vehicle, const Vec3& direction);

        static void describe(Description<VehicleRaycastCheck>& description);
    };

    float _steer = 0;
    float _throttle = 0;
    float _brake = 0;
    static constexpr float INPUTS_DEATH_ZONE = 0.1F;
    std::vector<WheelData> WheelsData;
    bool CanTurnToUpInAir = false;
    bool UseDefaultInputs = true;
    EngineSettings Engine;
    PadSmooth DrivePadSmooth;
    Curve SteerVsSpeed{{10, 1}, {35, 0.3F}};
    float RotateToUpInAirSpeed = 1;
    bool IsOn = false;
    bool ControlsEnabled = true;
    float FinalSteer = 0;
    float FinalThrottle = 0;
    float FinalBrake = 0;
    bool IsGrounded = false;
    WheelContact WheelHit;
    Vec3 LocalVelocity{0};
    Vec3 Velocity{0};
    Vec3 WheelsUpDirection{0};
    float CurrentSteerVsSpeed = 0;
    Ref<holdout::RigidBody> RigidBody;
    Bounds CollisionBounds;

    float Throttle() const { return _throttle; }
    float Steer() const { return _steer; }
    float Brake() const { return _brake; }
    void setThrottle(float value);
    void setSteer(float value);
    void setBrake(float value);
    /// m/s along the vehicle's own forward axis.
    float ForwardSpeed() const { return LocalVelocity.z; }
    int WheelsCount() const { return static_cast<int>(WheelsData.size()); }
    /// Null, with an error in the log, for an index outside the list.
    WheelData* GetWheel(int index);

    virtual void UpdateWheelsData() {}
    void UpdateCenterOfMass();

    static void describe(Description<Vehicle>& description);

protected:
    void onCreate() override;
    void onStart() override;
    void onFixedUpdate() override;
    void onUpdate() override;
    void onDrawDebug(DebugDrawing& drawing) override;

    void AlignVehicleToNormal(const Vec3& Normal, float alignmentSpeed);
    void SimulateGroundAlignment(float alignmentSpeed);
    void AddForwardAcceleration(float AccelerationForce);
    void SimulateAntiRollBar(float antiRollForce, holdout::WheelCollider* leftWheel,
                             holdout::WheelCollider* rightWheel);

private:
    void ProcessInputs();
    float ProcessInput(float targetInput, float currentInput, float riseRate, float fallRate,
                       float deathZone) const;
    void UpdateWheels();
    void UpdateWheels(float throttle, float steer, float brake);
    void updateGroundedState();
    void updateWheelsUpDirection();
};

/// Shows a vehicle's probes to a developer: a probe that hits in green, otherwise red.
struct VehicleGizmo {
    static void DrawVector3Position(DebugDrawing& drawing, const Vec3& position, const Color& color);
    static void DrawVehicleInclination(DebugDrawing& drawing, const Object& vehicle, const Vec3& up);
    static void DrawRaycastHit(DebugDrawing& drawing, const Object& vehicle,
                               const Vehicle::VehicleRaycastCheck& check, const Vec3& direction);
    static void DrawOverturnCheck(DebugDrawing& drawing, const Object& vehicle,
                                  const Vehicle::VehicleOverturnCheck& check);
    static void DrawOverlapBoxCheck(DebugDrawing& drawing, const Object& vehicle,
                                    const Vehicle::VehicleOverlapBoxCheck& check);
};

/// A point given in the vehicle's space (x right, y up, z forward) in the world, unstretched by its scale.
Vec3 pointOfVehicle(const Object& vehicle, const Vec3& local);

}  // namespace holdout::Zavtor::VehicleSystem
