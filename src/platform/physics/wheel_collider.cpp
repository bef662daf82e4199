/*
 * Exposes a wheel's settings and readings by name and answers questions about its contact and
 * pose. The readings are written by WheelSet after each physics step, so between steps these
 * methods return the last measured state.
 */
#include "platform/physics/wheel_collider.h"

#include "platform/scene/description.h"

namespace holdout {

void WheelCollider::describe(Description<WheelCollider>& description) {
    description.extends<Collider>()
        .field("radius", &WheelCollider::radius)
        .field("suspensionDistance", &WheelCollider::suspensionDistance)
        .field("suspensionStiffness", &WheelCollider::suspensionStiffness)
        .field("suspensionDamping", &WheelCollider::suspensionDamping)
        .field("grip", &WheelCollider::grip)
        .field("rollInfluence", &WheelCollider::rollInfluence)
        .field("rollingResistance", &WheelCollider::rollingResistance)
        .field("motorTorque", &WheelCollider::motorTorque)
        .field("brakeTorque", &WheelCollider::brakeTorque)
        .field("steerAngle", &WheelCollider::steerAngle)
        .readOnly("isGrounded", &WheelCollider::isGrounded)
        .readOnly("rpm", &WheelCollider::rpm)
        .readOnly("suspensionLength", &WheelCollider::suspensionLength);
}

// shapeCount() is 0, so a caller that loops over the count never gets here.
Shape WheelCollider::localShape(std::size_t /*index*/) const {
    return {Shape::Kind::Cylinder, Vec3(0), noRotation, Vec3(radius)};
}

// grounded_ has to be checked first, because contact_ still holds the last touch after the wheel
// has left the ground.
bool WheelCollider::getGroundHit(WheelContact& contact) const {
    if (!grounded_) return false;
    contact = contact_;
    return true;
}

void WheelCollider::getWorldPose(Vec3& position, Quat& rotation) const {
    // From the object as it is shown, so that the wheel never lags its body between physics steps.
    const float hanging = lengthKnown_ ? suspensionLength_ : suspensionDistance;
    position = object().position() - object().up() * hanging;
    // Applied from right to left: the wheel first spins about its own axle, then steering turns
    // that axle, then the object's rotation carries both.
    rotation = object().rotation() * rotationAbout(worldUp, steerAngle) * rotationAbout(worldRight, spin_);
}

}  // namespace holdout
