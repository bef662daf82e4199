#pragma once

#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/shooter/ai/ai_brain.h"
#include "platform/shooter/ai/view_cone.h"

namespace holdout {
class Character;
}

namespace holdout::Zavtor::AI {

/// A zombie's brain: it looks for the player in its view cone, chases it round obstacles, winds up and
/// strikes within reach, and otherwise patrols its waypoint path or walks back to it.
class ZombieAI : public AiBrain {
public:
    Ref<Character> targetZvCharacter;
    Ref<Object> currentTarget;
    float distanceFromDestination = 0;
    Vec3 fieldViewPosition{0};  ///< Where the sight line of the debug drawing starts.
    Vec3 smoothedTargetPosition{0};
    Vec3 closestWalkablePosition{0};
    std::vector<std::string> TargetTags{"Player"};
    ViewCone FieldOfView;
    LayerMask SensorLayerMask;
    float StartRunningAtDistance = 5;
    float AttackAtDistance = 15;
    float AimUpOffset = 1;
    float LookTargetSpeed = 5;
    float AttackDuration = 1.5F;
    float MinTimeToAttack = 1;
    float MaxTimeToAttack = 2;
    // Never reset: once the waits add up to `MaxTimeToAttack`, each burst follows the last at once.
    float currentTimeToAttack = 0;
    float currentMaxTimeToAttack = 0;
    float currentAttackDuration = 0;
    bool isAttacking = false;
    bool isCurrentTargetAttackable = false;
    bool currentTargetIsVisible = false;
    bool isRunning = false;
    // Never reset either: after ten seconds of such pursuit in all, a lost target only ends the attack.
    float currentTimeToDisableFireMode = 0;
    Event _OnFollowWaypoint;
    Event _OnFollowAIPath;
    Event _OnSeeTarget;
    Event _OnStopSeeingTarget;

    /// Which way it last went: each change raises `_OnFollowWaypoint` or `_OnFollowAIPath` once.
    enum class Route { None, Waypoint, AIPath };
    /// Whether it has a target: each change between seeing and losing one raises its event once.
    enum class Sighting { None, Seeing, Lost };

    bool FollowingWaypoint() const { return route_ == Route::Waypoint; }
    bool FollowingAIPath() const { return route_ == Route::AIPath; }
    bool SawATarget() const { return sighting_ == Sighting::Seeing; }
    bool StoppedSeeingTarget() const { return sighting_ == Sighting::Lost; }

    ZombieAI();

    void CheckTargets();
    void FollowAIPathState(Vec3 Position, bool Run);
    void FollowWaypointPathState(bool Run);
    void EnterAttackModeState();
    void ExitAttackModeState();

    static void describe(Description<ZombieAI>& description);

private:
    void onUpdate() override;
    void chase();
    void search();

    Vec3 eyePoint() const;
    void lookForTarget(const Vec3& eye);
    void takeCharacterOfTarget();
    void announceSighting();
    void trackTarget(const Vec3& eye);
    void forgetDistantTarget();
    void takeRoute(Route route, Event& taken);

    Route route_ = Route::None;
    Sighting sighting_ = Sighting::None;
};

}  // namespace holdout::Zavtor::AI
