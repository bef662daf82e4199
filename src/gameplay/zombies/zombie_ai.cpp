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
        setEnabled(false);
        return;
    }
    CheckTargets();
    isRunning = distanceFromDestination > StartRunningAtDistance;
    if (currentTarget && currentTargetIsVisible) {
        chase();
    } else {
        search();
    }
}

void ZombieAI::chase() {
    debugDrawing().line(fieldViewPosition, smoothedTargetPosition, seeing);
    FollowAIPathState(closestWalkablePosition, isRunning);
    if (distanceFromDestination < faceTargetDistance) {
        character().movement().turnToward(currentTarget->position(), LookTargetSpeed);
    }
    if (distanceFromDestination < AttackAtDistance && isCurrentTargetAttackable) {
        EnterAttackModeState();
    } else {
        character().aiming().leaveFiringMode();
    }
}

void ZombieAI::search() {
    debugDrawing().line(fieldViewPosition, smoothedTargetPosition, searching);
    Aiming& aiming = character().aiming();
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
        FollowWaypointPathState(isRunning);
    } else {
        FollowAIPathState(waypointPath->at(0), isRunning);
    }
}

void ZombieAI::CheckTargets() {
    const Vec3 eye = object().position() + object().up() * (AimUpOffset + eyeAboveAim);
    fieldViewPosition = eye;
    Physics& physics = system<Physics>();
    const auto seen = FieldOfView.seen(physics, eye, object().forward(), SensorLayerMask, &object());

    if (!seen.empty()) {
        currentTarget = chooseTarget(seen, TargetTags, object().position());
        if (!currentTarget) {
            targetZvCharacter = nullptr;
        } else {
            takeCharacterOfTarget();
        }
    } else {
        currentTarget = nullptr;
        targetZvCharacter = nullptr;
        isCurrentTargetAttackable = false;
    }

    if (currentTarget && !SawATarget) {
        _OnSeeTarget.raise();
        SawATarget = true;
        StoppedSeeingTarget = false;
    } else if (!currentTarget && !StoppedSeeingTarget && SawATarget) {
        _OnStopSeeingTarget.raise();
        StoppedSeeingTarget = true;
        SawATarget = false;
    }

    distanceFromDestination =
        currentTarget ? glm::distance(object().position(), currentTarget->position()) : 0;
    const float share = clamp01(LookTargetSpeed * time().delta());
    const Character* targetCharacter = currentTarget ? targetZvCharacter.get() : nullptr;
    if (currentTarget && targetCharacter == nullptr) {
        smoothedTargetPosition = blend(smoothedTargetPosition, currentTarget->position(), share);
    }
    currentTargetIsVisible =
        currentTarget &&
        FieldOfView.isVisible(physics, targetCharacter != nullptr ? targetCharacter->spine() : *currentTarget,
                              eye, object().forward(), SensorLayerMask, TargetTags, &object());
    if (targetCharacter != nullptr) {
        const Vec3 aimed = targetCharacter->spine().position() - targetCharacter->object().up() * AimUpOffset;
        smoothedTargetPosition = blend(smoothedTargetPosition, aimed, share);
    }
    closestWalkablePosition =
        nearestWalkable(currentTarget ? currentTarget->position() : destination, walkableInset);

    if (currentTarget && distanceFromDestination > 2 * FieldOfView.Radius) {
        currentTarget = nullptr;
        log().info("Current Target are null 4");
    }
}

void ZombieAI::takeCharacterOfTarget() {
    Character* onTarget = currentTarget->find<Character>();
    if (targetZvCharacter) {
        isCurrentTargetAttackable = !targetZvCharacter->isDead();
        if (&targetZvCharacter->object() != currentTarget.get() && onTarget != nullptr)
            targetZvCharacter = onTarget;
    } else {
        isCurrentTargetAttackable = false;
        if (onTarget != nullptr) targetZvCharacter = onTarget;
    }
}

void ZombieAI::FollowAIPathState(Vec3 Position, bool Run) {
    goTo(Position, Run);
    pathEnd = PathEnd::Stop;
    if (!FollowingAIPath) {
        _OnFollowAIPath.raise();
        FollowingAIPath = true;
    }
    FollowingWaypoint = false;
}

void ZombieAI::FollowWaypointPathState(bool Run) {
    if (!hasWaypointPath()) return;
    followWaypoint(Run);
    pathEnd = PathEnd::Reverse;
    if (!FollowingWaypoint) {
        _OnFollowWaypoint.raise();
        FollowingWaypoint = true;
    }
    FollowingAIPath = false;
}

void ZombieAI::EnterAttackModeState() {
    if (!isCurrentTargetAttackable) ExitAttackModeState();
    Aiming& aiming = character().aiming();
    aiming.lookAtPosition = smoothedTargetPosition + worldUp * AimUpOffset;
    character().movement().turnToward(aiming.lookAtPosition, LookTargetSpeed);
    aiming.leaveFiringMode();

    const float step = time().delta();
    if (!isAttacking) {
        if (currentMaxTimeToAttack == 0)
            currentMaxTimeToAttack = random().real(MinTimeToAttack, MaxTimeToAttack);
        currentTimeToAttack += step;
        if (currentTimeToAttack >= currentMaxTimeToAttack) isAttacking = true;
        character().useItems({.melee = true});
        if (!isAttacking) return;
    }
    if (currentAttackDuration > AttackDuration + 0.1F) return;
    character().useItems({.shootHeld = true, .shootPressed = true, .melee = true});
    currentAttackDuration += step;
    if (currentAttackDuration >= AttackDuration) ExitAttackModeState();
}

void ZombieAI::ExitAttackModeState() {
    currentMaxTimeToAttack = 0;
    currentAttackDuration = 0;
    isAttacking = false;
}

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
        .readOnly("FollowingWaypoint", [](ZombieAI& brain) { return brain.FollowingWaypoint; })
        .readOnly("FollowingAIPath", [](ZombieAI& brain) { return brain.FollowingAIPath; })
        .readOnly("SawATarget", [](ZombieAI& brain) { return brain.SawATarget; })
        .readOnly("StoppedSeeingTarget", [](ZombieAI& brain) { return brain.StoppedSeeingTarget; })
        .handler("ExitAttackModeState", &ZombieAI::ExitAttackModeState);
}

}  // namespace holdout::Zavtor::AI
