#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <memory>
#include <vector>

#include "platform/scene/ref.h"

namespace holdout {

class BulletWorld;
class Collider;
class DynamicBody;
class WheelCollider;

/// The wheels of one dynamic body, as Bullet's ray-cast vehicle. It is made afresh whenever the body is
/// rebuilt, so the wheels keep what must last (controls, spin, spring) in their own components.
class WheelSet {
public:
    WheelSet(DynamicBody& chassis, BulletWorld& world, std::vector<WheelCollider*> wheels);
    ~WheelSet();
    WheelSet(const WheelSet&) = delete;
    WheelSet& operator=(const WheelSet&) = delete;

    bool holds(const WheelCollider& wheel) const;

    /// Hands the wheels' torques and steering to Bullet, before a step.
    void applyControls(float seconds);
    /// Tells the wheels where they touch, how they turn and how far their springs are pressed, after a step.
    void report(float seconds);

private:
    /// Finds the ground for the wheels: solid, not a trigger, and not the body itself.
    struct GroundFinder : btVehicleRaycaster {
        GroundFinder(DynamicBody& chassis, BulletWorld& world) : chassis(chassis), world(world) {}
        void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

        DynamicBody& chassis;
        BulletWorld& world;
        std::vector<Ref<Collider>> found;  ///< The collider of each cast, in order, for the reports.
    };

    DynamicBody& chassis_;
    BulletWorld& world_;
    std::vector<WheelCollider*> wheels_;
    GroundFinder finder_;
    btRaycastVehicle::btVehicleTuning tuning_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
};

}  // namespace holdout
