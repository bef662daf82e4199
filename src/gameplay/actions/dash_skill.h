#pragma once

#include <string>

#include "platform/core/curve.h"
#include "platform/input/action_set.h"
#include "platform/scene/event.h"
#include "platform/shooter/actions/animated_action.h"

namespace holdout {

/// A short burst of movement on a double press of Run, or on any of `CustomInputs`: the character's own
/// steps and its inverse kinematics rest while the curves drive its body, and a cool-down follows.
class ZvDashSkill : public AnimatedAction {
public:
    std::string DashStateName = "Dash";
    int AnimatorLayerIndex = 9;
    float DashSpeed = 0;  ///< m/s at a curve value of 1.
    Curve ForwardMovementCurve;
    Curve SidesMovementCurve;
    Curve UpMovementCurve;  ///< Used only without gravity.
    bool UseGravity = true;
    bool UseDoubleRunButtonToDash = true;
    bool RotateToDesiredDirection = true;
    bool pressedRunButton = false;
    float timeToDisable_PressedRunButton = 0.4F;  ///< s that a first press waits for the second.
    float currentTimeToDisable_PressedRunButton = 0;
    ActionSet CustomInputs;
    float TimeToUseDashAgain = 1;  ///< s of cool-down after a dash; 0 or less for none.
    Event OnDash;
    Event OnEndDash;
    bool DisableIK = true;
    float TimeToEnableIK = 0.4F;
    bool CanDash = true;

    void StartDash();
    void enableIK();
    void enableDash() { CanDash = true; }

    static void describe(Description<ZvDashSkill>& description);

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override { animatorLayer = AnimatorLayerIndex; }

    void ActionCondition() override;
    void OnActionStarted() override;
    void OnActionIsPlaying() override;
    void OnActionEnded() override;
    void DoubleShiftToDash();
    void carryAlongCurves();
    void setInverseKinematics(bool on) const;
};

}  // namespace holdout
