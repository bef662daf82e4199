/*
 * Moves a character through idle, entering, driving and exiting, with delayed calls ending the two
 * changes. A periodic search keeps the nearest vehicle up to date; the interact press, a handler
 * or another component then starts the entry through DriveVehicle. While driving, each update puts
 * the character on the seat at the vehicle's velocity. CurrentVehicle must be set in every state
 * but idle, and an update that finds it gone abandons the ride.
 */
#include "gameplay/vehicles/drive_vehicles.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/animation/parameters.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/character/footsteps.h"
#include "platform/shooter/character/movement.h"
#include "platform/shooter/items/inventory.h"
#include "platform/shooter/ragdoll/ragdoll_controller.h"

namespace holdout::Zavtor::ActionScripts {
namespace {

constexpr float exitWithoutRig = 3;  // m to the vehicle's left

// Keeps the heading and drops pitch and roll, so that a character leaving a tilted vehicle stands
// upright.
Quat yawOnly(const Quat& rotation) {
    return rotationAbout(worldUp, toEuler(rotation).y);
}

// A vehicle without a rigid body counts as standing still and so passes any positive speed limit.
float speedOf(const Vehicle& vehicle) {
    return vehicle.RigidBody ? glm::length(vehicle.RigidBody->velocity()) : 0;
}

}  // namespace

void CheckNearVehiclesSettings::describe(Description<CheckNearVehiclesSettings>& description) {
    description.field("Layer", &CheckNearVehiclesSettings::Layer)
        .field("AvoidObstacles", &CheckNearVehiclesSettings::AvoidObstacles)
        .field("EnterVehiclesAreaTag", &CheckNearVehiclesSettings::EnterVehiclesAreaTag)
        .field("CheckRange", &CheckNearVehiclesSettings::CheckRange)
        .field("AutoCheck", &CheckNearVehiclesSettings::AutoCheck)
        .field("AutoCheckInterval", &CheckNearVehiclesSettings::AutoCheckInterval);
}

// Handlers here take no arguments. DriveVehicle needs three, so TryDriveNearestVehicle is the
// published way to start an entry.
void DriveVehicles::describe(Description<DriveVehicles>& description) {
    description.field("_startVehicle", &DriveVehicles::_startVehicle)
        .field("EnterVehiclesEnabled", &DriveVehicles::EnterVehiclesEnabled)
        .field("ExitVehiclesEnabled", &DriveVehicles::ExitVehiclesEnabled)
        .field("DisableCharacterOnEnter", &DriveVehicles::DisableCharacterOnEnter)
        .field("DelayToReenableAction", &DriveVehicles::DelayToReenableAction)
        .field("UseDefaultInputs", &DriveVehicles::UseDefaultInputs)
        .field("CheckNearVehicles", &DriveVehicles::CheckNearVehicles)
        .field("MaxVehicleSpeedToEnter", &DriveVehicles::MaxVehicleSpeedToEnter)
        .field("MaxVehicleSpeedToExit", &DriveVehicles::MaxVehicleSpeedToExit)
        .field("MaxCharacterSpeedToEnter", &DriveVehicles::MaxCharacterSpeedToEnter)
        .field("GroundLayer", &DriveVehicles::GroundLayer)
        .field("OnEnterVehicle", &DriveVehicles::OnEnterVehicle)
        .field("OnExitVehicle", &DriveVehicles::OnExitVehicle)
        .readOnly("_ragdoller", &DriveVehicles::_ragdoller)
        .readOnly("IsDriving", &DriveVehicles::IsDriving)
        .readOnly("IsCharacterEntering", &DriveVehicles::IsCharacterEntering)
        .readOnly("IsCharacterExiting", &DriveVehicles::IsCharacterExiting)
        .readOnly("NearestVehicle", &DriveVehicles::NearestVehicle)
        .readOnly("NearestVehicleCharacterIK", &DriveVehicles::NearestVehicleCharacterIK)
        .readOnly("CurrentVehicle", &DriveVehicles::CurrentVehicle)
        .readOnly("CurrentVehicleCharacterIK", &DriveVehicles::CurrentVehicleCharacterIK)
        .readOnly("CanEnterVehicle", &DriveVehicles::CanEnterVehicle)
        .readOnly("CanExitVehicle", &DriveVehicles::CanExitVehicle)
        .handler("TryDriveNearestVehicle", &DriveVehicles::TryDriveNearestVehicle)
        .handler("ExitVehicle", &DriveVehicles::ExitVehicle)
        .handler("EndEnterVehicleState", &DriveVehicles::EndEnterVehicleState)
        .handler("EndExitVehicleState", &DriveVehicles::EndExitVehicleState)
        .handler("CancelEnterVehicle", &DriveVehicles::CancelEnterVehicle)
        .handler("CancelExitVehicle", &DriveVehicles::CancelExitVehicle);
}

bool DriveVehicles::isRagdolled() const {
    return _ragdoller && _ragdoller->isRagdolled();
}

// Looks at the character's side alone. Whether a vehicle is near, how fast it or the character
// moves and whether the seat admits anyone are checked by the callers and DriveVehicle.
bool DriveVehicles::CanEnterVehicle() const {
    return state_ == DrivingState::Idle && EnterVehiclesEnabled && hasCharacter() &&
           !character().movement().isRolling() && !isRagdolled() && isEnabled() && object().isShown();
}

bool DriveVehicles::CanExitVehicle() const {
    // The limit is strict and is compared with the vehicle's own Velocity, whereas the interact
    // press also measures the rigid body.
    return ExitVehiclesEnabled && state_ == DrivingState::Driving && CurrentVehicle &&
           glm::length(CurrentVehicle->Velocity) < MaxVehicleSpeedToExit;
}

// Repeats the entry conditions of OnPressEnterVehicleButton and DriveVehicle without starting
// anything. A condition changed there has to change here too, or prompts will promise an entry
// that does not happen.
bool DriveVehicles::wouldEnterOnInteract() const {
    if (!UseDefaultInputs || !NearestVehicle || speedOf(*NearestVehicle) >= MaxVehicleSpeedToEnter)
        return false;
    if (!CanEnterVehicle() || characterSpeed() > MaxCharacterSpeedToEnter) return false;
    // A vehicle without a VehicleCharacterIK has no seat rule and can be entered.
    return !NearestVehicleCharacterIK || NearestVehicleCharacterIK->CharacterCanEnter;
}

// Null during entering and exiting as well, although CurrentVehicle is already or still set then.
Object* DriveVehicles::drivenVehicle() const {
    return IsDriving() && CurrentVehicle ? &CurrentVehicle->object() : nullptr;
}

void DriveVehicles::onCreate() {
    CharacterAction::onCreate();
}

// The signal keeps one subscription for each component, so enabling again never makes a press act twice.
void DriveVehicles::onEnable() {
    if (_inputs == nullptr) _inputs = &service<Input>();
    _inputs->started(Action::Interact).subscribe(*this, &DriveVehicles::OnPressEnterVehicleButton);
}

void DriveVehicles::onStart() {
    if (_inputs == nullptr) _inputs = &service<Input>();
    // Both lookups come before the start vehicle: the entry checks for a ragdoll and silences the
    // footsteps through these references.
    _footstepSoundsToDisable = object().find<Footsteps>();
    _ragdoller = object().find<RagdollController>();
    if (_startVehicle) {
        // Skips the delay but not the conditions, so a start vehicle can still be refused.
        DriveVehicle(_startVehicle.get(), _startVehicle->object().find<VehicleCharacterIK>(), true);
    }
}

void DriveVehicles::onUpdate() {
    // Has to precede the switch, because the driving update uses CurrentVehicle without checking
    // it.
    if (state_ != DrivingState::Idle && !CurrentVehicle) abandonVehicle();
    switch (state_) {
        case DrivingState::Driving:
            // The limp fall out of the vehicle, and it drives on without them.
            if (isRagdolled()) {
                ExitVehicle();
            } else {
                UpdateDrivingState();
            }
            break;
        case DrivingState::Entering:
        case DrivingState::Exiting:
            UpdateEnteringExitingState();
            break;
        case DrivingState::Idle:
            break;
    }
    if (!CheckNearVehicles.AutoCheck) return;
    _checkNearVehiclesTimer += time().delta();
    // The search runs in every state. The timer must pass the interval, not just meet it, and
    // restarts from zero without carrying the excess over.
    if (_checkNearVehiclesTimer <= CheckNearVehicles.AutoCheckInterval) return;
    _checkNearVehiclesTimer = 0;
    FindNearVehicles();
}

void DriveVehicles::UpdateDrivingState() {
    // Matching the vehicle's velocity gives the character the right speed to keep when it gets
    // out.
    if (RigidBody* own = body(); own != nullptr && CurrentVehicle->RigidBody) {
        own->setVelocity(CurrentVehicle->RigidBody->velocity());
    }
    // Without a seat, the character rides at the vehicle's own position and rotation.
    const Object& seat = CurrentVehicleCharacterIK && CurrentVehicleCharacterIK->CharacterSeat
                             ? *CurrentVehicleCharacterIK->CharacterSeat
                             : CurrentVehicle->object();
    object().place(seat.position(), seat.rotation());
}

void DriveVehicles::UpdateEnteringExitingState() {
    if (!hasCharacter()) return;
    Movement& movement = character().movement();
    // Locked anew on each update, so locomotion stays off until one of the ending methods unlocks
    // it.
    movement.lockLocomotion(0);
    // Moving, being carried along too fast or going limp breaks off an entry. The cancellation
    // returns to idle, so the exit check below does not apply in the same update.
    if (IsCharacterEntering() &&
        (movement.isMoving() || characterSpeed() > MaxCharacterSpeedToEnter || isRagdolled())) {
        CancelEnterVehicle();
    }
    if (IsCharacterExiting() && isRagdolled()) CancelExitVehicle();
}

// Takes the closest tagged collider in range, checks the line to it and looks for the vehicle
// among its parents. An empty tag stops the search and leaves the previous result in place.
void DriveVehicles::FindNearVehicles() {
    const std::string& tag = CheckNearVehicles.EnterVehiclesAreaTag;
    if (tag.empty()) {
        log().info(
            "The DriveVehicles of the gameObject {} hasn't EnterVehiclesAreaTag configured. Can't find "
            "near vehicles.",
            object().name());
        return;
    }
    // The collider's center is preferred to the object's position as the start of both the range
    // and the sight line.
    const Collider* own = hasCharacter() ? collider() : nullptr;
    const Vec3 center = own != nullptr ? own->bounds().center : object().position();
    Physics& physics = system<Physics>();
    auto candidates = physics.overlapSphere(center, CheckNearVehicles.CheckRange,
                                            {CheckNearVehicles.Layer, Triggers::Include, &object()});
    // The tag must be on the collider's own object; a tag on its parent does not count.
    std::erase_if(candidates, [&](const Ref<Collider>& each) { return !each->object().hasTag(tag); });
    if (candidates.empty()) {
        NearestVehicle = nullptr;
        NearestVehicleCharacterIK = nullptr;
        return;
    }
    const auto distance = [&](const Ref<Collider>& each) {
        return glm::distance(center, each->object().position());
    };
    // The list is not empty here, so there is an element to dereference. Distance goes to the
    // object's position: of areas at 1.2 and 1.8 m the first wins, even if the other's edge is
    // closer.
    const Collider& nearest = **std::ranges::min_element(candidates, {}, distance);
    if (CheckNearVehicles.AvoidObstacles) {
        // Triggers are left out, so other entry areas made as triggers do not block the view. A
        // hit on the chosen collider itself is no obstacle.
        const auto hit = physics.linecast(center, nearest.bounds().center,
                                          {CheckNearVehicles.Layer, Triggers::Ignore, &object()});
        if (hit && hit->collider.get() != &nearest) {
            NearestVehicle = nullptr;
            NearestVehicleCharacterIK = nullptr;
            return;
        }
    }
    NearestVehicle = nearest.object().findInParents<Vehicle>();
    if (NearestVehicle) NearestVehicleCharacterIK = NearestVehicle->object().find<VehicleCharacterIK>();
}

// While driving, a press can only mean getting out, and one above the exit limit does nothing.
// With no vehicle near, the speed stays 0 and DriveVehicle turns down the null vehicle.
void DriveVehicles::OnPressEnterVehicleButton() {
    if (!UseDefaultInputs) return;
    float speed = 0;
    if (IsDriving() && CurrentVehicle) {
        speed = speedOf(*CurrentVehicle);
    } else if (NearestVehicle) {
        speed = speedOf(*NearestVehicle);
    }
    if (IsDriving()) {
        if (speed < MaxVehicleSpeedToExit) ExitVehicle();
        return;
    }
    // With the default limit of 3 m/s, a vehicle rolling at 2.9 can be entered and one at exactly
    // 3 cannot.
    if (speed < MaxVehicleSpeedToEnter) {
        DriveVehicle(NearestVehicle.get(), NearestVehicleCharacterIK.get(), false);
    }
}

// Unlike the interact press, this applies no limit to the vehicle's speed and works with
// UseDefaultInputs off.
void DriveVehicles::TryDriveNearestVehicle() {
    DriveVehicle(NearestVehicle.get(), NearestVehicleCharacterIK.get(), false);
}

// Every entry passes through here. A refusal is silent and changes nothing, so callers that need
// to know must look at the state afterwards.
void DriveVehicles::DriveVehicle(Vehicle* vehicle, VehicleCharacterIK* vehicleCharacterIK, bool immediately) {
    if (vehicle == nullptr || !CanEnterVehicle() || !hasCharacter()) return;
    if (characterSpeed() > MaxCharacterSpeedToEnter) return;
    if (vehicleCharacterIK != nullptr && !vehicleCharacterIK->CharacterCanEnter) return;
    // Set before the state leaves idle, since the listeners of OnStartEnterVehicle and the later
    // steps rely on it.
    CurrentVehicle = vehicle;
    CurrentVehicleCharacterIK = vehicleCharacterIK;
    setFootsteps(false);
    StartEnterVehicleState();
    if (immediately) {
        EndEnterVehicleState();
    } else {
        // The call carries a name so that a cancelled or abandoned entry can withdraw it.
        callAfter("EndEnterVehicleState", DelayToReenableAction, [this] { EndEnterVehicleState(); });
    }
}

void DriveVehicles::StartEnterVehicleState() {
    if (state_ != DrivingState::Idle) return;
    state_ = DrivingState::Entering;
    OnStartEnterVehicle.raise();
}

void DriveVehicles::EndEnterVehicleState() {
    // Makes a call outside an entry harmless, which matters because this is also a published
    // handler.
    if (state_ != DrivingState::Entering) return;
    OnCharacterStartDriving();
    state_ = DrivingState::Driving;
    CurrentVehicle->IsOn = true;
    if (DisableCharacterOnEnter) object().setActive(false);
    // The character sits inside the vehicle's shape, so the two must not push each other apart.
    // EndExitVehicleState turns their collisions on again.
    system<Physics>().ignoreCollisions(object(), CurrentVehicle->object());
    OnEnterVehicle.raise();
}

// A cancelled entry gives the feet their sound back, as an exit would.
void DriveVehicles::CancelEnterVehicle() {
    if (state_ != DrivingState::Entering) return;
    state_ = DrivingState::Idle;
    CurrentVehicle = nullptr;
    CurrentVehicleCharacterIK = nullptr;
    if (hasCharacter()) character().movement().unlockLocomotion();
    // The state check alone would not do: after a cancel at 0.1 s and a new entry at 0.15 s, the
    // old call would end that entry at 0.2 s, after only 0.05 s.
    cancelCalls("EndEnterVehicleState");
    setFootsteps(true);
    OnCancelEnterVehicle.raise();
}

// Serves the interact press, the touch button and a limp fall alike. A second call during the exit
// is refused, because CanExitVehicle requires the driving state.
void DriveVehicles::ExitVehicle() {
    if (!CanExitVehicle() || !hasCharacter()) return;
    setFootsteps(true);
    const Object& vehicle = CurrentVehicle->object();
    // Without a VehicleCharacterIK the exit lies 3 m to the left: a vehicle at x = 10 whose right
    // points along +x puts the character at x = 7.
    const Vec3 exit = CurrentVehicleCharacterIK ? CurrentVehicleCharacterIK->GetExitPosition(GroundLayer)
                                                : vehicle.position() - vehicle.right() * exitWithoutRig;
    // The character leaves at the speed it rode at, as anyone jumping from a moving vehicle does, and a body
    // that falls out limp tumbles on along the road; a living one's feet take over once the exit ends.
    object().setPosition(exit);
    // Comes after the move, so the collider turns solid at the exit and not in the seat.
    OnCharacterStopDriving();
    StartExitVehicleState();
    callAfter("EndExitVehicleState", DelayToReenableAction, [this] { EndExitVehicleState(); });
}

void DriveVehicles::StartExitVehicleState() {
    if (state_ != DrivingState::Driving) return;
    state_ = DrivingState::Exiting;
    // Switched off when the exit starts, not when it ends.
    CurrentVehicle->IsOn = false;
    if (DisableCharacterOnEnter) object().setActive(true);
    OnStartExitVehicle.raise();
}

void DriveVehicles::EndExitVehicleState() {
    if (state_ != DrivingState::Exiting) return;
    // Collisions with the vehicle return only now, after the delay has given the character time to
    // get clear.
    if (CurrentVehicle) system<Physics>().ignoreCollisions(object(), CurrentVehicle->object(), false);
    state_ = DrivingState::Idle;
    CurrentVehicle = nullptr;
    CurrentVehicleCharacterIK = nullptr;
    // OnCharacterStopDriving has unlocked this once, but the updates during the exit locked it
    // again.
    if (hasCharacter()) character().movement().unlockLocomotion();
    OnExitVehicle.raise();
}

// The exit still ends by its delayed call; cancelling only announces it.
void DriveVehicles::CancelExitVehicle() {
    OnCancelExitVehicle.raise();
}

// The body rides without weight or solidity whether or not the character has a figure; the animator, where
// there is one, is told to sit.
void DriveVehicles::OnCharacterStartDriving() {
    // With DisableCharacterOnEnter the whole object is switched off instead, so there is nothing
    // to prepare. OnCharacterStopDriving skips the matching steps by the same flag, which should
    // therefore not change during a ride.
    if (!hasCharacter() || DisableCharacterOnEnter) return;
    // Equipping null empties the hands; nothing in this class equips the item again on the way
    // out.
    if (Inventory* inventory = character().inventory()) inventory->equip(nullptr);
    character().movement().lockLocomotion(0);
    // The driving update places the body itself, so gravity and solid contacts would only work
    // against it.
    if (RigidBody* own = body()) own->setUseGravity(false);
    if (Collider* own = collider()) own->setTrigger(true);
    Animator* animator = this->animator();
    if (animator == nullptr) return;
    animator->set(AnimatorParameter::Driving, true);
    // With no weight, these layers cannot show over the seated pose; resetLayerWeights brings them
    // back on leaving.
    for (const int layer : {animation_layer::carry, animation_layer::aim, animation_layer::action}) {
        animator->setLayerWeight(layer, 0);
    }
    for (const auto parameter : {AnimatorParameter::Crouched, AnimatorParameter::ItemEquipped,
                                 AnimatorParameter::FireMode, AnimatorParameter::Running}) {
        animator->set(parameter, false);
    }
    // The rider counts as grounded and still, whatever the vehicle does.
    animator->set(AnimatorParameter::Grounded, true);
    animator->set(AnimatorParameter::IdleTurn, 0.0F);
    animator->set(AnimatorParameter::Speed, 0.0F);
}

void DriveVehicles::OnCharacterStopDriving() {
    if (!hasCharacter()) return;
    // Done even when the object was switched off for the ride: a heading of 90 degrees with 30 of
    // pitch becomes upright at 90.
    object().setRotation(yawOnly(object().rotation()));
    if (DisableCharacterOnEnter) return;
    character().movement().unlockLocomotion();
    if (Collider* own = collider()) own->setTrigger(false);
    if (RigidBody* own = body()) own->setUseGravity(true);
    if (Animator* animator = this->animator()) {
        animator->set(AnimatorParameter::Driving, false);
        animator->resetLayerWeights();
    }
}

void DriveVehicles::abandonVehicle() {
    // Either delayed call may be pending, and one left over could cut short the next entry or
    // exit.
    cancelCalls("EndEnterVehicleState");
    cancelCalls("EndExitVehicleState");
    // Read before the state is reset, as it decides whether the riding setup has to be undone. An
    // entry has not applied it yet, and an exit has already removed it.
    const bool wasDriving = IsDriving();
    state_ = DrivingState::Idle;
    CurrentVehicle = nullptr;
    CurrentVehicleCharacterIK = nullptr;
    setFootsteps(true);
    // Drops the speed copied from the vehicle, so the character does not fly on without it.
    if (RigidBody* own = body()) own->setVelocity(Vec3(0));
    if (wasDriving) OnCharacterStopDriving();
    // Needed for a loss during entering or exiting, where OnCharacterStopDriving is not called.
    if (hasCharacter()) character().movement().unlockLocomotion();
    // Raised even if the vehicle vanished during the entry, so listeners may get it without an
    // earlier OnEnterVehicle.
    OnExitVehicle.raise();
}

void DriveVehicles::setFootsteps(bool on) const {
    if (_footstepSoundsToDisable) _footstepSoundsToDisable->setEnabled(on);
}

// A character without a rigid body counts as standing still and passes the entry limit.
float DriveVehicles::characterSpeed() const {
    const RigidBody* own = body();
    return own != nullptr ? glm::length(own->velocity()) : 0;
}

}  // namespace holdout::Zavtor::ActionScripts
