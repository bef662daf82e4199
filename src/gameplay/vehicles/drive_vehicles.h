#pragma once

#include <string>

#include "gameplay/vehicles/vehicle.h"
#include "gameplay/vehicles/vehicle_character_ik.h"
#include "platform/scene/event.h"
#include "platform/shooter/actions/character_action.h"
#include "platform/shooter/character/driver.h"

namespace holdout {
class Footsteps;
class Input;
class RagdollController;
}  // namespace holdout

namespace holdout::Zavtor::ActionScripts {

using VehicleSystem::Vehicle;

/// How a character looks for vehicles to get into.
struct CheckNearVehiclesSettings {
    LayerMask Layer = LayerMask::of({layer::world});  ///< Searched, and blocking the line of sight.
    bool AvoidObstacles = true;
    std::string EnterVehiclesAreaTag = "VehicleArea";
    float CheckRange = 2;  ///< m
    bool AutoCheck = true;
    float AutoCheckInterval = 0.5F;  ///< s

    static void describe(Description<CheckNearVehiclesSettings>& description);
};

/// Where a character stands with a vehicle. Getting in and getting out each take a moment.
enum class DrivingState { Idle, Entering, Driving, Exiting };

/// The character's ability to get into a vehicle near it, drive it and get out: idle, entering, driving and
/// exiting, each of the two changes taking a moment.
class DriveVehicles : public CharacterAction, public Driver {
public:
    float _checkNearVehiclesTimer = 0;
    Input* _inputs = nullptr;
    Ref<Footsteps> _footstepSoundsToDisable;
    Ref<RagdollController> _ragdoller;
    Signal<> OnStartEnterVehicle;
    Signal<> OnStartExitVehicle;
    Signal<> OnCancelEnterVehicle;
    Signal<> OnCancelExitVehicle;
    Ref<Vehicle> _startVehicle;
    bool EnterVehiclesEnabled = true;
    bool ExitVehiclesEnabled = true;
    bool DisableCharacterOnEnter = false;
    float DelayToReenableAction = 0.2F;  ///< s from the start of getting in or out to its end.
    bool UseDefaultInputs = true;
    CheckNearVehiclesSettings CheckNearVehicles;
    float MaxVehicleSpeedToEnter = 3;    ///< m/s
    float MaxVehicleSpeedToExit = 1000;  ///< m/s
    float MaxCharacterSpeedToEnter = 1;  ///< m/s
    LayerMask GroundLayer = LayerMask::of({layer::world});
    Event OnEnterVehicle;
    Event OnExitVehicle;
    Ref<Vehicle> NearestVehicle;
    Ref<VehicleCharacterIK> NearestVehicleCharacterIK;
    Ref<Vehicle> CurrentVehicle;
    Ref<VehicleCharacterIK> CurrentVehicleCharacterIK;

    DrivingState state() const { return state_; }
    bool IsDriving() const { return state_ == DrivingState::Driving; }
    bool IsCharacterEntering() const { return state_ == DrivingState::Entering; }
    bool IsCharacterExiting() const { return state_ == DrivingState::Exiting; }
    /// Limp, the character can neither drive nor get in.
    bool isRagdolled() const;

    bool CanEnterVehicle() const;
    bool CanExitVehicle() const;
    /// Whether a press of Interact now would start getting into the nearest vehicle: what a prompt offers.
    bool wouldEnterOnInteract() const;

    void DriveVehicle(Vehicle* vehicle, VehicleCharacterIK* vehicleCharacterIK, bool immediately);
    void TryDriveNearestVehicle();
    void ExitVehicle();

    void StartEnterVehicleState();
    void EndEnterVehicleState();
    void StartExitVehicleState();
    void EndExitVehicleState();
    void CancelEnterVehicle();
    void CancelExitVehicle();
    void OnCharacterStartDriving();
    void OnCharacterStopDriving();
    void OnPressEnterVehicleButton();

    Object* drivenVehicle() const override;

    static void describe(Description<DriveVehicles>& description);

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

    void UpdateDrivingState();
    void UpdateEnteringExitingState();
    void FindNearVehicles();
    void setFootsteps(bool on) const;
    float characterSpeed() const;
    /// The vehicle has gone from under the character: it is left standing where it was.
    void abandonVehicle();

    DrivingState state_ = DrivingState::Idle;
};

}  // namespace holdout::Zavtor::ActionScripts
