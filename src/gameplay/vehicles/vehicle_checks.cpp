/*
 * Probes the space around a vehicle with boxes and rays, and draws the results for debugging. Each
 * check keeps its place in the vehicle's axes, converts it with pointOfVehicle and stores its
 * outcome in its own fields. AntiOverturn and the drawing functions read those stored fields and
 * make no query themselves, so the matching check has to run first for them to be up to date.
 */
#include "gameplay/vehicles/vehicle.h"
#include "platform/physics/physics.h"
#include "platform/scene/description.h"

namespace holdout::Zavtor::VehicleSystem {
namespace {

// Green means that something was found, not that all is well: an overturned vehicle shows a green
// box.
constexpr Color hitColor{0, 1, 0, 1};
constexpr Color missColor{1, 0, 0, 1};

Physics& physicsOf(const Object& vehicle) {
    return vehicle.scene().system<Physics>();
}

// The box turns with the vehicle. halfSize reaches from the centre to each face, so a
// CheckboxScale of 1 spans 2 m; the drawing functions double it for that reason.
bool boxOverlaps(const Object& vehicle, const Vec3& position, const Vec3& halfSize, LayerMask layers) {
    const Vec3 center = pointOfVehicle(vehicle, position);
    return !physicsOf(vehicle).overlapBox(center, halfSize, vehicle.rotation(), {layers}).empty();
}

}  // namespace

// Steps along the vehicle's right, up and forward directions without applying the object's scale:
// {1, 0, 2} is 1 m to the right and 2 m ahead.
Vec3 pointOfVehicle(const Object& vehicle, const Vec3& local) {
    return vehicle.position() + vehicle.right() * local.x + vehicle.up() * local.y +
           vehicle.forward() * local.z;
}

void Vehicle::VehicleOverturnCheck::describe(Description<VehicleOverturnCheck>& description) {
    description.field("CheckboxPosition", &VehicleOverturnCheck::CheckboxPosition)
        .field("CheckboxScale", &VehicleOverturnCheck::CheckboxScale)
        .field("CheckboxLayerMask", &VehicleOverturnCheck::CheckboxLayerMask)
        .field("EnableAntiOverturn", &VehicleOverturnCheck::EnableAntiOverturn)
        .field("AntiOverturnSpeed", &VehicleOverturnCheck::AntiOverturnSpeed)
        .readOnly("IsOverturned", &VehicleOverturnCheck::IsOverturned);
}

// Judged by contact and not by angle: anything of the mask inside the box sets the flag, and the
// next call that finds nothing clears it.
void Vehicle::VehicleOverturnCheck::OverturnCheck(const Object& vehicle) {
    IsOverturned = boxOverlaps(vehicle, CheckboxPosition, CheckboxScale, CheckboxLayerMask);
}

void Vehicle::VehicleOverturnCheck::AntiOverturn(Object& vehicle) const {
    if (!IsOverturned) return;
    // Nothing fills the ground hit, and turning onto its zero normal would leave the vehicle on its back.
    const Vec3 normal = GroundHit.collider ? GroundHit.normal : worldUp;
    const Quat current = vehicle.rotation();
    // The turn that brings the vehicle's up onto the normal is in world space, so it is multiplied
    // on the left of the current rotation.
    const Quat target = rotationBetween(vehicle.up(), normal) * current;
    // Each call covers a share of what is left, so the turn slows as it nears upright: a speed of
    // 5 with a 0.02 s frame goes a tenth of the remaining way.
    vehicle.setRotation(blend(current, target, AntiOverturnSpeed * vehicle.scene().time().delta()));
}

void Vehicle::VehicleOverlapBoxCheck::describe(Description<VehicleOverlapBoxCheck>& description) {
    description.field("CheckboxPosition", &VehicleOverlapBoxCheck::CheckboxPosition)
        .field("CheckboxScale", &VehicleOverlapBoxCheck::CheckboxScale)
        .field("CheckboxLayerMask", &VehicleOverlapBoxCheck::CheckboxLayerMask)
        .readOnly("Collided", &VehicleOverlapBoxCheck::Collided);
}

void Vehicle::VehicleOverlapBoxCheck::Check(const Object& vehicle) {
    Collided = boxOverlaps(vehicle, CheckboxPosition, CheckboxScale, CheckboxLayerMask);
    // Logged on each call that finds an overlap, not just on the first contact.
    if (Collided) vehicle.scene().log().info("collided");
}

void Vehicle::VehicleRaycastCheck::describe(Description<VehicleRaycastCheck>& description) {
    description.field("OriginPosition", &VehicleRaycastCheck::OriginPosition)
        .field("RayMaxDistance", &VehicleRaycastCheck::RayMaxDistance)
        .field("RayLayerMask", &VehicleRaycastCheck::RayLayerMask)
        .readOnly("IsCollided", &VehicleRaycastCheck::IsCollided);
}

void Vehicle::VehicleRaycastCheck::Check(const Object& vehicle, const Vec3& direction) {
    const Ray ray{pointOfVehicle(vehicle, OriginPosition), directionOf(direction)};
    const auto hit = physicsOf(vehicle).raycast(ray, RayMaxDistance, {RayLayerMask});
    IsCollided = hit.has_value();
    // A miss puts an empty hit in place of the last one, so raycastHit means something only while
    // IsCollided is true.
    raycastHit = hit.value_or(RayHit{});
}

void VehicleGizmo::DrawVector3Position(DebugDrawing& drawing, const Vec3& position, const Color& color) {
    drawing.sphere(position, 0.05F, color, DebugDrawing::Style::Solid);
}

void VehicleGizmo::DrawVehicleInclination(DebugDrawing& drawing, const Object& vehicle, const Vec3& up) {
    // The vector is drawn at its own length, and red here is just a colour, not a missed check.
    drawing.line(vehicle.position(), vehicle.position() + up, missColor);
}

void VehicleGizmo::DrawRaycastHit(DebugDrawing& drawing, const Object& vehicle,
                                  const Vehicle::VehicleRaycastCheck& check, const Vec3& direction) {
    const Vec3 origin = pointOfVehicle(vehicle, check.OriginPosition);
    // The line stops at what the ray met: a hit at 3 m on a 10 m ray draws 3 m in green, a miss
    // all 10 m in red.
    const float length = check.IsCollided ? check.raycastHit.distance : check.RayMaxDistance;
    drawing.line(origin, origin + directionOf(direction) * length, check.IsCollided ? hitColor : missColor);
}

void VehicleGizmo::DrawOverturnCheck(DebugDrawing& drawing, const Object& vehicle,
                                     const Vehicle::VehicleOverturnCheck& check) {
    if (!check.EnableAntiOverturn) return;
    drawing.box(pointOfVehicle(vehicle, check.CheckboxPosition), check.CheckboxScale * 2.0F,
                vehicle.rotation(), check.IsOverturned ? hitColor : missColor, DebugDrawing::Style::Wire);
}

void VehicleGizmo::DrawOverlapBoxCheck(DebugDrawing& drawing, const Object& vehicle,
                                       const Vehicle::VehicleOverlapBoxCheck& check) {
    drawing.box(pointOfVehicle(vehicle, check.CheckboxPosition), check.CheckboxScale * 2.0F,
                vehicle.rotation(), check.Collided ? hitColor : missColor, DebugDrawing::Style::Wire);
}

}  // namespace holdout::Zavtor::VehicleSystem
