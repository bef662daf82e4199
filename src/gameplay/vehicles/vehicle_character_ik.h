#pragma once

#include "platform/scene/component.h"

namespace holdout {

/// The places a vehicle offers its driver: the seat, targets for hands and feet, how far the body leans,
/// and where to stand on getting out. A vehicle without one seats its driver at its own origin.
class VehicleCharacterIK : public Component {
public:
    bool CharacterCanEnter = true;  ///< False for a vehicle that drives itself.
    Ref<Object> CharacterSeat;
    Ref<Object> LeftHandTarget;
    Ref<Object> RightHandTarget;
    Ref<Object> LeftFootTarget;
    Ref<Object> RightFootTarget;
    /// Where the driver stands after getting out; unset, 1.5 m to the left of the seat.
    Ref<Object> ExitPoint;
    float FrontLeanWeight = 1;
    float SideLeanWeight = 1;
    float LookAtWeight = 1;
    float KneeHintWeight = 1;
    bool FootPlacement = false;  ///< The feet go to the ground at a standstill, as a rider's do.

    /// Free ground where a person fits, reached from the seat without passing through a wall: the exit point,
    /// else the same place on the other side, behind or in front. On the roof if none is free.
    Vec3 GetExitPosition(LayerMask groundLayers) const;

    static void describe(Description<VehicleCharacterIK>& description);

private:
    Object& seat() const { return CharacterSeat ? *CharacterSeat : object(); }
    bool isFree(const Vec3& feet, LayerMask groundLayers) const;
};

}  // namespace holdout
