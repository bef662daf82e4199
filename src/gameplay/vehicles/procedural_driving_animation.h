#pragma once

#include <array>
#include <string_view>

#include "gameplay/vehicles/drive_vehicles.h"

namespace holdout {
class InverseKinematics;
}

namespace holdout::Zavtor::FX {

using ActionScripts::DriveVehicles;
using VehicleSystem::Vehicle;

/// A fixed world direction; inverted, the opposite one.
enum class Axis { X, Y, Z };

constexpr auto namesOf(Axis) {
    return std::to_array<std::string_view>({"X", "Y", "Z"});
}

Vec3 axisVector(Axis axis, bool inverted);

/// The figures of a driving pose that do not depend on the ground: knee hints and the two spine leans.
struct DrivingPoseFigures {
    float poseSpeed = 0;   ///< m/s, at most 15: the speed that the pose follows.
    Vec3 leftKneeHint{0};  ///< As handed to the inverse kinematics.
    Vec3 rightKneeHint{0};
    float forwardLean = 0;  ///< Degrees about the forward-lean axis.
    Vec3 sideLeanAxis{0};
    float sideLean = 0;  ///< Degrees about `sideLeanAxis`.
};

/// Poses a driver on the vehicle's rig: hands on the wheel or bars, feet on the pedals or, at a standstill,
/// on the ground, the head looking ahead and into the turn, and the spine leaning with throttle and steering.
class ProceduralDrivingAnimation : public CharacterAction {
public:
    Ref<DriveVehicles> DriveAbility;
    bool Enabled = true;
    bool FootPlacer = false;
    Ref<Object> LeftFootTargetPosition;
    Ref<Object> RightFootTargetPosition;
    LayerMask GroundLayer;
    bool SpineLean = true;
    float LeanDirection = 0.2F;
    Axis ForwardLeanAxis = Axis::X;
    Axis SidesLeanAxis = Axis::Z;
    bool InvertForwardLean = false;
    bool InvertSideLean = false;

    virtual void DoProceduralDrivingAnimation(Vehicle* vehicle, VehicleCharacterIK* vehicleCharacterIK);
    DrivingPoseFigures poseFigures(const Vehicle& vehicle, const VehicleCharacterIK& rig) const;

    static void describe(Description<ProceduralDrivingAnimation>& description);

protected:
    /// Where the pose goes, for the length of one inverse-kinematics pass.
    InverseKinematics* kinematics_ = nullptr;

private:
    void onEnable() override;
    void onStart() override;
    void onInverseKinematics(InverseKinematics& kinematics);
    void HeadLookAtAnimation(Vehicle* vehicle, VehicleCharacterIK* vehicleCharacterIK);
    void placeFeet(const Vehicle& vehicle, const VehicleCharacterIK& rig, const DrivingPoseFigures& figures);

    bool joined_ = false;
};

}  // namespace holdout::Zavtor::FX
