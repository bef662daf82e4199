/*
 * Gives a self-driving vehicle random points to head for. The start, a repeating timer and a
 * distance test in each update all lead to Refresh, which picks a point, keeps it in
 * RandomDestination and hands it to the VehicleAI found on the same object.
 */
#include "gameplay/vehicles/vehicle_ai_random_destination.h"

#include "platform/scene/description.h"

namespace holdout::Zavtor::AI {

void VehicleAIRandomDestination::describe(Description<VehicleAIRandomDestination>& description) {
    description.field("RandomMode", &VehicleAIRandomDestination::RandomMode)
        .field("RefreshRate", &VehicleAIRandomDestination::RefreshRate)
        .field("RefreshByDistance", &VehicleAIRandomDestination::RefreshByDistance)
        .field("Range", &VehicleAIRandomDestination::Range)
        .readOnly("Vehicle", &VehicleAIRandomDestination::Vehicle)
        .readOnly("RandomDestination", &VehicleAIRandomDestination::RandomDestination)
        .handler("Refresh", &VehicleAIRandomDestination::Refresh);
}

// The period is the one set at the start.
void VehicleAIRandomDestination::onStart() {
    // Found before the first Refresh, which does nothing while Vehicle is unset.
    Vehicle = object().find<VehicleAI>();
    Refresh();
    callEvery("Refresh", RefreshRate, RefreshRate, [this] { Refresh(); });
}

void VehicleAIRandomDestination::onUpdate() {
    // Height counts too: 6 m above the point and 8 m to the side is exactly 10 m, not yet below
    // the default.
    if (Vehicle && glm::distance(Vehicle->object().position(), RandomDestination) < RefreshByDistance)
        Refresh();
}

void VehicleAIRandomDestination::Refresh() {
    if (!Vehicle) return;
    const float x = random().real(-Range, Range);
    const float z = random().real(-Range, Range);
    RandomDestination = {x, 0, z};
    // With Range 50 and the vehicle at x = 200, x falls between 150 and 250.
    if (RandomMode == Modes::RelativePosition) RandomDestination += Vehicle->object().position();
    Vehicle->setDestination(RandomDestination);
    Vehicle->RecalculatePath();
}

void VehicleAIRandomDestination::onDrawDebug(DebugDrawing& drawing) {
    const bool aroundVehicle = RandomMode == Modes::RelativePosition && Vehicle;
    const Vec3 center = aroundVehicle ? Vehicle->object().position() : Vec3(0);
    drawing.box(center, {2 * Range, 0, 2 * Range}, noRotation, Color{1, 1, 1, 1}, DebugDrawing::Style::Wire);
}

}  // namespace holdout::Zavtor::AI
