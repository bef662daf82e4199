#pragma once

#include "gameplay/vehicles/vehicle.h"

namespace holdout {

/// Drives the vehicle on its object toward a destination while the vehicle is on: it steers for it, slows in
/// sharp turns, and backs out for a while when its front ray finds an obstacle or it has stuck.
class VehicleAI : public Component {
public:
    Ref<Zavtor::VehicleSystem::Vehicle> vehicle;  ///< Unset, the one on this object.
    Vec3 destination{0};
    Zavtor::VehicleSystem::Vehicle::VehicleRaycastCheck frontCheck;
    float cruiseThrottle = 0.6F;
    float fullSteerAngle = 35;  ///< Degrees off course that take full steering.
    float backOutSeconds = 2;
    float stuckSeconds = 1.5F;  ///< Of throttle without getting anywhere, before backing out.
    float stuckSpeed = 0.5F;    ///< m/s

    void setDestination(const Vec3& point) { destination = point; }
    /// Starts afresh toward the destination, with no time stuck; a back-out under way goes on.
    void RecalculatePath();
    bool isBackingOut() const { return backingOut_ > 0; }

    static void describe(Description<VehicleAI>& description);

private:
    void onCreate() override;
    void onUpdate() override;
    void onDrawDebug(DebugDrawing& drawing) override;

    float backingOut_ = 0;
    float stuck_ = 0;
};

}  // namespace holdout
