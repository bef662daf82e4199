/*
 * Turns wheel components into a Bullet ray-cast vehicle and carries state between the two around
 * each step. The constructor seeds the vehicle from what the components remember and registers it
 * as an action, so Bullet updates it inside its own step. applyControls() must come before that
 * step, since it also empties the finder's list; during the step castRay() adds one entry per
 * wheel, in wheel order; report() afterwards pairs entry i with wheel i. Wheels and Bullet's wheel
 * infos share the same index throughout.
 */
#include "platform/physics/simulation/wheel_set.h"

#include <algorithm>
#include <numbers>

#include "platform/physics/layer_table.h"
#include "platform/physics/simulation/dynamic_body.h"
#include "platform/physics/wheel_collider.h"

namespace holdout {
namespace {

constexpr float strongestSpring = 100;  // g: what one wheel may carry of its body's weight, on a hard landing
constexpr float radiansToRpm = 60 / (2 * std::numbers::pi_v<float>);

/// What the ground of a wheel may be: never people, whom a wheel would climb, nor bullets.
constexpr LayerMask groundLayers(int layer) {
    return {solidPartners(layer).bits & LayerMask::of({layer::world, layer::vehicle}).bits};
}

}  // namespace

WheelSet::WheelSet(DynamicBody& chassis, BulletWorld& world, std::vector<WheelCollider*> wheels)
    : chassis_(chassis), world_(world), wheels_(std::move(wheels)), finder_(chassis, world) {
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning_, &chassis_.bullet(), &finder_);
    // Names the axes by index: right is x, up is y and forward is z.
    vehicle_->setCoordinateSystem(0, 1, 2);
    const Object& body = chassis_.object();
    const Quat toBody = glm::conjugate(body.rotation());
    // Bullet gives an immovable body an inverse mass of 0; the floor caps the mass at 1,000,000 kg
    // instead of dividing by zero.
    const float mass = 1 / std::max(chassis_.bullet().getInvMass(), 1e-6F);
    for (WheelCollider* wheel : wheels_) {
        const Object& top = wheel->object();
        // Bullet measures from the centre of mass, not from the object's origin. A wheel at (1, 0,
        // 1.5) with the centre at (0, -0.2, 0) connects at (1, 0.2, 1.5).
        const Vec3 connection = toBody * (top.position() - body.position()) - chassis_.centerOfMass();
        const Vec3 down = toBody * -top.up();
        const Vec3 axle = toBody * -top.right();
        btWheelInfo& info = vehicle_->addWheel(toBullet(connection), toBullet(down), toBullet(axle),
                                               wheel->suspensionDistance, wheel->radius, tuning_, false);
        info.m_suspensionStiffness = wheel->suspensionStiffness;
        info.m_wheelsDampingCompression = wheel->suspensionDamping;
        info.m_wheelsDampingRelaxation = wheel->suspensionDamping;
        info.m_frictionSlip = wheel->grip;
        info.m_rollInfluence = wheel->rollInfluence;
        // The spring may press the wheel right up to its object.
        info.m_maxSuspensionTravelCm = wheel->suspensionDistance * 100;
        // For a body of 1000 kg this allows 1000 * 100 * 9.81 = 981,000 N per wheel.
        info.m_maxSuspensionForce = mass * strongestSpring * 9.81F;
        // Reverses the sum in report(), so that a wheel spinning in the air keeps its spin when
        // the body is rebuilt.
        info.m_deltaRotation = wheel->rpm_ / radiansToRpm * GameTime::fixedStep;
        // Bullet leaves the spring's force unset until the wheel first touches the ground.
        info.m_wheelsSuspensionForce = wheel->contact_.force;
        // Until report() has measured a length, Bullet's own starting value stays.
        if (wheel->lengthKnown_) info.m_raycastInfo.m_suspensionLength = wheel->suspensionLength_;
    }
    world_.bullet().addAction(vehicle_.get());
}

// The world holds only a plain pointer to the action, so it must let go before vehicle_ is
// destroyed.
WheelSet::~WheelSet() {
    world_.bullet().removeAction(vehicle_.get());
}

bool WheelSet::holds(const WheelCollider& wheel) const {
    return std::ranges::find(wheels_, &wheel) != wheels_.end();
}

// Bullet lets a wheel either drive or brake: a brake stronger than the motor wins by what is left of it.
void WheelSet::applyControls(float seconds) {
    bool driven = false;
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
        const WheelCollider& wheel = *wheels_[static_cast<std::size_t>(i)];
        const btWheelInfo& info = vehicle_->getWheelInfo(i);
        // Keeps the divisions of torque by radius finite for a radius of 0.
        const float radius = std::max(wheel.radius, 0.01F);
        const float drive = wheel.motorTorque / radius;
        const float brake = std::max(wheel.brakeTorque, 0.0F) / radius;
        // Uses the load that the suspension bore in the latest step, as the coming one is not
        // known yet.
        const float resistance = wheel.rollingResistance * info.m_wheelsSuspensionForce;
        float engine = 0;
        float hold = brake + resistance;
        // At a radius of 0.35, a motor of 350 N·m against a brake of 105 gives 1000 N against 300:
        // the engine gets 700 and nothing holds. With the two swapped, the engine gets 0 and the
        // hold is 700 plus the resistance. When they are equal, only the resistance is left.
        if (drive != 0 && brake < std::abs(drive)) {
            engine = drive - std::copysign(brake, drive);
            hold = 0;
        } else if (drive != 0) {
            hold = brake - std::abs(drive) + resistance;
        }
        vehicle_->applyEngineForce(engine, i);
        // Bullet takes the brake as an impulse for the step but the engine as a force, so only the
        // brake is multiplied by the time.
        vehicle_->setBrake(hold * seconds, i);
        const float steering = glm::radians(wheel.steerAngle);
        // Compared with the steering of the step before: only a change counts, so wheels held at
        // an angle do not keep calling awake().
        if (engine != 0 || steering != info.m_steering) driven = true;
        vehicle_->setSteeringValue(steering, i);
    }
    if (driven) chassis_.awake();
    // Without this, the entries of earlier steps would stay in front and report() would pair
    // wheels with old ground.
    finder_.found.clear();
}

void WheelSet::report(float seconds) {
    const btRigidBody& body = chassis_.bullet();
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
        WheelCollider& wheel = *wheels_[static_cast<std::size_t>(i)];
        const btWheelInfo& info = vehicle_->getWheelInfo(i);
        const auto index = static_cast<std::size_t>(i);
        // The size check keeps the lookup below within the list if no ray was cast for this wheel.
        wheel.grounded_ = info.m_raycastInfo.m_isInContact && index < finder_.found.size();
        wheel.suspensionLength_ =
            std::clamp(info.m_raycastInfo.m_suspensionLength, 0.0F, wheel.suspensionDistance);
        wheel.lengthKnown_ = true;
        // A turn of 0.2 radians in 0.02 s is 10 radians a second, or about 95.5 rpm.
        wheel.rpm_ = info.m_deltaRotation / seconds * radiansToRpm;
        // fmod keeps the sign of its input, so 360 is added first: from 10 degrees, rolling back
        // 30 gives 340. This holds while a wheel turns back less than a full turn per step.
        wheel.spin_ = std::fmod(wheel.spin_ + glm::degrees(info.m_deltaRotation) + 360, 360.0F);
        if (!wheel.grounded_) {
            // The rest of the contact keeps its last values; getGroundHit() does not hand them out
            // while the wheel is in the air.
            wheel.contact_.force = 0;
            continue;
        }
        WheelContact& contact = wheel.contact_;
        contact.collider = finder_.found[index];
        contact.point = fromBullet(info.m_raycastInfo.m_contactPointWS);
        contact.normal = fromBullet(info.m_raycastInfo.m_contactNormalWS);
        const Vec3 axle = wheel.object().rotation() * rotationAbout(worldUp, wheel.steerAngle) * worldRight;
        // Taking away the part along the normal lays the axle flat on the ground. Crossing it with
        // the normal then gives the rolling direction, as x cross y gives z.
        contact.sidewaysDirection = directionOf(axle - contact.normal * glm::dot(axle, contact.normal));
        contact.forwardDirection = glm::cross(contact.sidewaysDirection, contact.normal);
        contact.force = info.m_wheelsSuspensionForce;
        const Vec3 velocity = fromBullet(
            body.getVelocityInLocalPoint(toBullet(contact.point) - body.getCenterOfMassPosition()));
        // Rim speed in m/s. At 20 radians a second and a radius of 0.35 it is 7, so a body moving
        // at 10 slips by 3; a locked wheel slips by the full 10, and one spinning too fast has a
        // negative slip.
        const float rolling = wheel.rpm_ / radiansToRpm * wheel.radius;
        contact.forwardSlip = glm::dot(velocity, contact.forwardDirection) - rolling;
        contact.sidewaysSlip = glm::dot(velocity, contact.sidewaysDirection);
    }
}

void* WheelSet::GroundFinder::castRay(const btVector3& from, const btVector3& to,
                                      btVehicleRaycasterResult& result) {
    const Vec3 start = fromBullet(from);
    const Vec3 way = fromBullet(to) - start;
    const float length = glm::length(way);
    // Added before any return, so that a miss also takes up its place and later wheels keep their
    // index.
    found.emplace_back();
    if (length <= 0) return nullptr;
    const auto ground = [&](const Occupant& other, const Collider& collider) {
        return &other != &chassis && !collider.isTrigger() && !other.isTrigger() &&
               groundLayers(chassis.layer()).contains(other.layer()) && !world.ignores(chassis, other);
    };
    const auto hit = world.cast({start, way / length}, 0, length, ground, groundLayers(chassis.layer()));
    if (!hit) return nullptr;
    result.m_hitPointInWorld = toBullet(hit->point);
    result.m_hitNormalInWorld = toBullet(hit->normal);
    // Bullet wants a share of the ray, which is as long as suspension and radius together. With
    // 0.25 + 0.35 = 0.6 m, a hit at 0.45 m gives 0.75, and Bullet makes that a spring length of
    // 0.45 - 0.35 = 0.1 m.
    result.m_distFraction = hit->distance / length;
    found.back() = hit->collider;
    // Bullet only asks whether there was something; it takes every ground to be fixed.
    return this;
}

}  // namespace holdout
