/*
 * Runs a zombie's senses and then its behaviour on each update. CheckTargets refreshes the target,
 * its distance and visibility, the smoothed point the eyes follow and the walkable point to head
 * for; onUpdate then picks chase or search from those fields, so the sensing has to come first.
 * Both move through FollowAIPathState, search also through FollowWaypointPathState, and these
 * raise an event when the route changes. EnterAttackModeState carries an attack over many frames
 * through its timers, and ExitAttackModeState ends it.
 */
#include "gameplay/zombies/zombie_ai.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/description.h"
#include "platform/shooter/ai/waypoint_path.h"
#include "platform/shooter/character/aiming.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/character/movement.h"

namespace holdout::Zavtor::AI {
namespace {

/// Within this distance the zombie turns to face its target as it comes.
constexpr float faceTargetDistance = 2;  // m
/// Further than this from its round's centre, a zombie first walks back to the round's start.
constexpr float patrolRange = 15;  // m
constexpr float lostPursuitSeconds = 10;
/// How far above the aim offset its eyes are.
constexpr float eyeAboveAim = 0.2F;    // m
constexpr float walkableInset = 0.2F;  // m

const Color seeing{0, 1, 0, 1};
const Color searching{1, 0, 0, 1};

}  // namespace

ZombieAI::ZombieAI() {
    RecalculatePathRefreshRate = 1;
    DistanceToFinishOnePoint = 1;
}

void ZombieAI::onUpdate() {
    if (character().isDead()) {
        // A dead zombie switches its own brain off before it senses or moves again; nothing in
        // this class switches it back on.
        setEnabled(false);
        return;
    }
    CheckTargets();
    // The distance is to the target and is 0 without one, so a zombie with no target walks as long
    // as StartRunningAtDistance is not negative.
    isRunning = distanceFromDestination > StartRunningAtDistance;
    // The flag alone would not do: forgetDistantTarget can clear the target after trackTarget has
    // set the flag, and chase reads the target's position.
    if (currentTarget && currentTargetIsVisible) {
        chase();
    } else {
        search();
    }
}

void ZombieAI::chase() {
    debugDrawing().line(fieldViewPosition, smoothedTargetPosition, seeing);
    // The path leads to the walkable point nearest the target, since the target itself may stand
    // where no path reaches.
    FollowAIPathState(closestWalkablePosition, isRunning);
    if (distanceFromDestination < faceTargetDistance) {
        character().movement().turnToward(currentTarget->position(), LookTargetSpeed);
    }
    // Being near is not enough: a target without a living character is followed but not struck.
    if (distanceFromDestination < AttackAtDistance && isCurrentTargetAttackable) {
        EnterAttackModeState();
    } else {
        character().aiming().leaveFiringMode();
    }
}

void ZombieAI::search() {
    debugDrawing().line(fieldViewPosition, smoothedTargetPosition, searching);
    Aiming& aiming = character().aiming();
    // The order of the cases matters: with no round there is nothing to return to, and a zombie
    // still in firing mode keeps after its target before its round is considered.
    if (!hasWaypointPath()) {
        FollowAIPathState(closestWalkablePosition, isRunning);
    } else if (aiming.firingMode) {
        FollowAIPathState(closestWalkablePosition, isRunning);
        currentTimeToDisableFireMode += time().delta();
        if (currentTimeToDisableFireMode > lostPursuitSeconds) {
            ExitAttackModeState();
        } else {
            EnterAttackModeState();
        }
        aiming.lookAtPosition = smoothedTargetPosition + worldUp * AimUpOffset;
    } else if (glm::distance(object().position(), waypointPath->center()) < patrolRange) {
        // Near the round's centre it carries on with the round; from farther off it takes a direct
        // path to the first point, and joins the round once it is within range.
        FollowWaypointPathState(isRunning);
    } else {
        FollowAIPathState(waypointPath->at(0), isRunning);
    }
}

void ZombieAI::CheckTargets() {
    const Vec3 eye = eyePoint();
    fieldViewPosition = eye;
    lookForTarget(eye);
    announceSighting();
    trackTarget(eye);
    // Without a target, the point is taken from the current destination instead, so there is still
    // somewhere to walk.
    closestWalkablePosition =
        nearestWalkable(currentTarget ? currentTarget->position() : destination, walkableInset);
    forgetDistantTarget();
}

// Measured along the zombie's own up, so the eyes tilt with the body: an AimUpOffset of 1.4 puts
// them 1.6 m from its origin.
Vec3 ZombieAI::eyePoint() const {
    return object().position() + object().up() * (AimUpOffset + eyeAboveAim);
}

// The target is chosen afresh on each call and not kept from the last frame, so it is dropped as
// soon as nothing is seen.
void ZombieAI::lookForTarget(const Vec3& eye) {
    const auto seen =
        FieldOfView.seen(system<Physics>(), eye, object().forward(), SensorLayerMask, &object());
    if (seen.empty()) {
        currentTarget = nullptr;
        targetZvCharacter = nullptr;
        isCurrentTargetAttackable = false;
        return;
    }
    // Things can be seen and still yield no target, so the result is checked before its character
    // is looked up.
    currentTarget = chooseTarget(seen, TargetTags, object().position());
    if (currentTarget) {
        takeCharacterOfTarget();
    } else {
        targetZvCharacter = nullptr;
    }
}

// Compares the target with the remembered sighting, so each event is raised on a change and not on
// each frame: a target in view for 100 frames gives one _OnSeeTarget. _OnStopSeeingTarget needs a
// sighting before it.
void ZombieAI::announceSighting() {
    // Raised before the state moves on, so that a listener still reads the flags as they were.
    if (currentTarget && sighting_ != Sighting::Seeing) {
        _OnSeeTarget.raise();
        sighting_ = Sighting::Seeing;
    } else if (!currentTarget && sighting_ == Sighting::Seeing) {
        _OnStopSeeingTarget.raise();
        sighting_ = Sighting::Lost;
    }
}

/// How far away the target is, whether it is in plain view, and the point that the eyes follow: its spine
/// when it is a character.
void ZombieAI::trackTarget(const Vec3& eye) {
    distanceFromDestination =
        currentTarget ? glm::distance(object().position(), currentTarget->position()) : 0;
    // The held character counts only alongside a current target, since it may outlast the target
    // it came from.
    const Character* targetCharacter = currentTarget ? targetZvCharacter.get() : nullptr;
    const Object* looked = targetCharacter != nullptr ? &targetCharacter->spine() : currentTarget.get();
    currentTargetIsVisible =
        looked != nullptr && FieldOfView.isVisible(system<Physics>(), *looked, eye, object().forward(),
                                                   SensorLayerMask, TargetTags, &object());
    // With nothing to look at, the smoothed point stays where it was, so search goes on facing the
    // place where the target was last followed.
    if (looked == nullptr) return;
    // AimUpOffset is taken off here because the attack and the search add it back to get the point
    // to look at. For an upright character the two cancel out and the zombie looks at the spine.
    const Vec3 followed = targetCharacter != nullptr
                              ? looked->position() - targetCharacter->object().up() * AimUpOffset
                              : looked->position();
    // The point closes a share of the gap each frame: a speed of 5 at 0.02 s covers a tenth. The
    // clamp keeps a long frame from overshooting: 5 at 0.3 s would be 1.5 and is cut to 1, which
    // lands on the target.
    smoothedTargetPosition =
        blend(smoothedTargetPosition, followed, clamp01(LookTargetSpeed * time().delta()));
}

void ZombieAI::forgetDistantTarget() {
    // The limit is twice the viewing radius: with a Radius of 20, a target is let go beyond 40 m.
    // No event is raised here; announceSighting reports the loss on the next update, and only if
    // the new look finds no target either.
    if (currentTarget && distanceFromDestination > 2 * FieldOfView.Radius) {
        currentTarget = nullptr;
        log().info("Current Target are null 4");
    }
}

void ZombieAI::takeCharacterOfTarget() {
    // Looked up only when the target is not the character already held: a crowd asks every frame.
    const auto takeOnTarget = [this] {
        if (Character* onTarget = currentTarget->find<Character>()) targetZvCharacter = onTarget;
    };
    if (targetZvCharacter) {
        isCurrentTargetAttackable = !targetZvCharacter->isDead();
        if (&targetZvCharacter->object() != currentTarget.get()) takeOnTarget();
    } else {
        // A character taken up just now is not attackable in this frame; the next look finds it
        // held and sets the flag by whether it is alive.
        isCurrentTargetAttackable = false;
        takeOnTarget();
    }
}

void ZombieAI::FollowAIPathState(Vec3 Position, bool Run) {
    goTo(Position, Run);
    // Both routes write the same pathEnd, so each sets its own value on every call; otherwise a
    // direct path would keep the Reverse of a round.
    pathEnd = PathEnd::Stop;
    takeRoute(Route::AIPath, _OnFollowAIPath);
}

void ZombieAI::FollowWaypointPathState(bool Run) {
    // Returns before the route is touched, so without a path no event claims that a round has
    // begun.
    if (!hasWaypointPath()) return;
    followWaypoint(Run);
    pathEnd = PathEnd::Reverse;
    takeRoute(Route::Waypoint, _OnFollowWaypoint);
}

void ZombieAI::takeRoute(Route route, Event& taken) {
    // Raised before route_ changes, so a listener can still see which route is being left. Staying
    // on the same route raises nothing.
    if (route_ != route) taken.raise();
    route_ = route;
}

// Called once per frame for as long as the attack lasts. It turns to the target, waits for a
// random time, then strikes for AttackDuration, with the progress kept in fields between calls.
void ZombieAI::EnterAttackModeState() {
    if (!isCurrentTargetAttackable) ExitAttackModeState();
    Aiming& aiming = character().aiming();
    aiming.lookAtPosition = smoothedTargetPosition + worldUp * AimUpOffset;
    character().movement().turnToward(aiming.lookAtPosition, LookTargetSpeed);
    aiming.leaveFiringMode();

    const float step = time().delta();
    if (!isAttacking) {
        // 0 stands for a limit not yet drawn. It is drawn once and kept through the wait; drawing
        // it anew each frame would make the zombie strike near the short end of the range.
        if (currentMaxTimeToAttack == 0)
            currentMaxTimeToAttack = random().real(MinTimeToAttack, MaxTimeToAttack);
        currentTimeToAttack += step;
        if (currentTimeToAttack >= currentMaxTimeToAttack) isAttacking = true;
        character().useItems({.melee = true});
        // On the frame that the wait ends, control falls through and the strike starts at once.
        if (!isAttacking) return;
    }
    if (currentAttackDuration > AttackDuration + 0.1F) return;
    character().useItems({.shootHeld = true, .shootPressed = true, .melee = true});
    // Counted after the use, so the frame that reaches the limit still strikes: an AttackDuration
    // of 0.75 s at 0.25 s a frame gives three strikes, and the third ends the attack.
    currentAttackDuration += step;
    if (currentAttackDuration >= AttackDuration) ExitAttackModeState();
}

void ZombieAI::ExitAttackModeState() {
    // Back to 0, so that the next attack draws a new limit.
    currentMaxTimeToAttack = 0;
    currentAttackDuration = 0;
    isAttacking = false;
}

// The working state is listed as read-only because the update overwrites much of it each frame;
// the settings and the events are plain fields.
void ZombieAI::describe(Description<ZombieAI>& description) {
    description.extends<AiBrain>()
        .readOnly("targetZvCharacter", [](ZombieAI& brain) { return brain.targetZvCharacter; })
        .readOnly("currentTarget", [](ZombieAI& brain) { return brain.currentTarget; })
        .readOnly("distanceFromDestination", [](ZombieAI& brain) { return brain.distanceFromDestination; })
        .readOnly("fieldViewPosition", [](ZombieAI& brain) { return brain.fieldViewPosition; })
        .readOnly("smoothedTargetPosition", [](ZombieAI& brain) { return brain.smoothedTargetPosition; })
        .readOnly("closestWalkablePosition", [](ZombieAI& brain) { return brain.closestWalkablePosition; })
        .field("TargetTags", &ZombieAI::TargetTags)
        .field("FieldOfView", &ZombieAI::FieldOfView)
        .field("SensorLayerMask", &ZombieAI::SensorLayerMask)
        .field("StartRunningAtDistance", &ZombieAI::StartRunningAtDistance)
        .field("AttackAtDistance", &ZombieAI::AttackAtDistance)
        .field("AimUpOffset", &ZombieAI::AimUpOffset)
        .field("LookTargetSpeed", &ZombieAI::LookTargetSpeed)
        .field("AttackDuration", &ZombieAI::AttackDuration)
        .field("MinTimeToAttack", &ZombieAI::MinTimeToAttack)
        .field("MaxTimeToAttack", &ZombieAI::MaxTimeToAttack)
        .readOnly("currentTimeToAttack", [](ZombieAI& brain) { return brain.currentTimeToAttack; })
        .readOnly("currentMaxTimeToAttack", [](ZombieAI& brain) { return brain.currentMaxTimeToAttack; })
        .readOnly("currentAttackDuration", [](ZombieAI& brain) { return brain.currentAttackDuration; })
        .readOnly("isAttacking", [](ZombieAI& brain) { return brain.isAttacking; })
        .readOnly("isCurrentTargetAttackable",
                  [](ZombieAI& brain) { return brain.isCurrentTargetAttackable; })
        .readOnly("currentTargetIsVisible", [](ZombieAI& brain) { return brain.currentTargetIsVisible; })
        .readOnly("isRunning", [](ZombieAI& brain) { return brain.isRunning; })
        .readOnly("currentTimeToDisableFireMode",
                  [](ZombieAI& brain) { return brain.currentTimeToDisableFireMode; })
        .field("_OnFollowWaypoint", &ZombieAI::_OnFollowWaypoint)
        .field("_OnFollowAIPath", &ZombieAI::_OnFollowAIPath)
        .field("_OnSeeTarget", &ZombieAI::_OnSeeTarget)
        .field("_OnStopSeeingTarget", &ZombieAI::_OnStopSeeingTarget)
        .readOnly("FollowingWaypoint", &ZombieAI::FollowingWaypoint)
        .readOnly("FollowingAIPath", &ZombieAI::FollowingAIPath)
        .readOnly("SawATarget", &ZombieAI::SawATarget)
        .readOnly("StoppedSeeingTarget", &ZombieAI::StoppedSeeingTarget)
        .handler("ExitAttackModeState", &ZombieAI::ExitAttackModeState);
}

}  // namespace holdout::Zavtor::AI
