#pragma once

#include "platform/physics/collider.h"

namespace holdout {

/// Where a wheel touches the ground, and what the tyre does there.
struct WheelContact {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 forwardDirection{0};   ///< Along the ground, where the wheel rolls.
    Vec3 sidewaysDirection{0};  ///< Along the ground, along the axle.
    float force = 0;            ///< N that the suspension presses it down with.
    float forwardSlip = 0;      ///< m/s that the tyre slides along its rolling direction.
    float sidewaysSlip = 0;     ///< m/s that it slides along its axle.
};

/// A wheel on a spring below a rigid body: it casts down for the ground, carries the body, and grips, drives
/// and brakes it there. Its object is the top of the suspension; the wheel hangs down along the object's -y
/// and rolls about its x. It has no solid of its own: give the body a collider that stays off the ground.
class WheelCollider : public Collider {
public:
    float radius = 0.35F;              ///< m
    float suspensionDistance = 0.25F;  ///< m that the wheel's centre may travel below its object.
    /// 1/s²: this wheel's spring force per metre of compression, per kilogram of the whole body.
    float suspensionStiffness = 30;
    float suspensionDamping = 4;  ///< 1/s: damper force per m/s, per kilogram of the body.
    float grip = 1.6F;            ///< How much of its load the tyre can push sideways or along.
    /// How much a sideways push rolls the body, 0..1: lower keeps a fast turn from tipping it over.
    float rollInfluence = 0.3F;
    float rollingResistance = 0.02F;  ///< Share of the load that slows a rolling wheel.

    float motorTorque = 0;  ///< N·m; positive drives forward.
    float brakeTorque = 0;  ///< N·m; never negative.
    float steerAngle = 0;   ///< Degrees about the object's y; positive turns right.

    bool isGrounded() const { return grounded_; }
    /// False, and leaves `contact` alone, when the wheel is in the air.
    bool getGroundHit(WheelContact& contact) const;
    /// Revolutions a minute; positive while rolling forward.
    float rpm() const { return rpm_; }
    /// Where the wheel's centre is, how far its spring lets it hang, and how it is turned by steering and
    /// spin.
    void getWorldPose(Vec3& position, Quat& rotation) const;
    /// m below the object; `suspensionDistance` in the air.
    float suspensionLength() const { return suspensionLength_; }

    static void describe(Description<WheelCollider>& description);

private:
    friend class WheelSet;

    std::size_t shapeCount() const override { return 0; }
    Shape localShape(std::size_t index) const override;

    bool grounded_ = false;
    WheelContact contact_;
    float rpm_ = 0;
    float spin_ = 0;  ///< Degrees that it has rolled, 0..360.
    float suspensionLength_ = 0;
    bool lengthKnown_ = false;
};

}  // namespace holdout
