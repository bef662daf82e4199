/*
 * Works out where a driver can stand after leaving the vehicle. GetExitPosition tries four places
 * in order of preference, drops each onto the ground with a ray, and returns the first where
 * isFree finds room for a body and a line from the seat is clear of the world. Nothing is stored,
 * so each call answers for the vehicle's position at that moment.
 */
#include "gameplay/vehicles/vehicle_character_ik.h"

#include <array>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/description.h"

namespace holdout {
namespace {

constexpr float personRadius = 0.4F;  // m
constexpr float personHeight = 1.8F;  // m
constexpr float groundSearch = 3;     // m above and below a place
constexpr float defaultExit = 1.5F;   // m to the left of the seat
const LayerMask blockers = LayerMask::of({layer::world, layer::vehicle, layer::character});

}  // namespace

void VehicleCharacterIK::describe(Description<VehicleCharacterIK>& description) {
    description.field("CharacterCanEnter", &VehicleCharacterIK::CharacterCanEnter)
        .field("CharacterSeat", &VehicleCharacterIK::CharacterSeat)
        .field("LeftHandTarget", &VehicleCharacterIK::LeftHandTarget)
        .field("RightHandTarget", &VehicleCharacterIK::RightHandTarget)
        .field("LeftFootTarget", &VehicleCharacterIK::LeftFootTarget)
        .field("RightFootTarget", &VehicleCharacterIK::RightFootTarget)
        .field("ExitPoint", &VehicleCharacterIK::ExitPoint)
        .field("FrontLeanWeight", &VehicleCharacterIK::FrontLeanWeight)
        .field("SideLeanWeight", &VehicleCharacterIK::SideLeanWeight)
        .field("LookAtWeight", &VehicleCharacterIK::LookAtWeight)
        .field("KneeHintWeight", &VehicleCharacterIK::KneeHintWeight)
        .field("FootPlacement", &VehicleCharacterIK::FootPlacement);
}

Vec3 VehicleCharacterIK::GetExitPosition(LayerMask groundLayers) const {
    const Object& vehicle = object();
    const Vec3 seatPoint = seat().position();
    const Vec3 chosen = ExitPoint ? ExitPoint->position() : seatPoint - vehicle.right() * defaultExit;
    // In the vehicle's own space the other side is a change of sign: a place at x = -1.9 is
    // mirrored to x = 1.9, however the vehicle is turned.
    const Vec3 local = vehicle.toLocalPoint(chosen);
    const std::array candidates{
        chosen,
        vehicle.toWorldPoint({-local.x, local.y, local.z}),
        vehicle.toWorldPoint({0, local.y, vehicle.toLocalPoint(seatPoint).z - 3}),
        vehicle.toWorldPoint({0, local.y, vehicle.toLocalPoint(seatPoint).z + 3}),
    };
    Physics& physics = scene().system<Physics>();
    for (const Vec3& candidate : candidates) {
        // The ray starts 3 m above the place and runs 6 m, so it finds ground up to 3 m higher or
        // lower, as on a slope.
        const auto ground = physics.raycast({candidate + worldUp * groundSearch, -worldUp}, 2 * groundSearch,
                                            {groundLayers, Triggers::Ignore, &vehicle});
        if (!ground || !isFree(ground->point, groundLayers)) continue;
        // The way out from the seat must not pass through a wall.
        const Vec3 chest = ground->point + worldUp * (personHeight / 2);
        if (!physics.linecast(seatPoint, chest,
                              {LayerMask::of({layer::world}), Triggers::Ignore, &vehicle})) {
            return ground->point;
        }
    }
    // Reached when each candidate has failed, so that the caller still gets a position; this one
    // goes through none of the tests above.
    return vehicle.position() + vehicle.up() * 2.5F;
}

bool VehicleCharacterIK::isFree(const Vec3& feet, LayerMask groundLayers) const {
    Physics& physics = scene().system<Physics>();
    const LayerMask layers{blockers.bits | groundLayers.bits};
    // Three spheres stand in for the body, centred 0.45, 0.9 and 1.4 m above the feet, and
    // together cover 0.05 to 1.8 m without a gap. The extra 0.05 m lifts the lowest off the
    // ground, which is in the mask and would otherwise count as a blocker.
    for (const float height : {personRadius + 0.05F, personHeight / 2, personHeight - personRadius}) {
        if (!physics.overlapSphere(feet + worldUp * height, personRadius, {layers}).empty()) return false;
    }
    return true;
}

}  // namespace holdout
