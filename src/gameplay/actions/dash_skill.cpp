/*
 * Runs a dash from its trigger to the end of its cool-down. StartDash() and the double press of
 * Run both pass the CanDash gate before calling startAction(). The start hook locks locomotion,
 * plays the animation and hands the curves to the character's movement; the playing hook sets the
 * body's velocity from the same curves; the end hook gives locomotion back and schedules the
 * delayed calls that restore inverse kinematics and CanDash.
 */
#include "gameplay/actions/dash_skill.h"

#include "gameplay/editor/editor_attributes.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/character/movement.h"
#include "platform/shooter/character/posing.h"

namespace holdout {

void ZvDashSkill::onEnable() {
    if (!CustomInputs.actions.empty())
        CustomInputs.subscribe(service<Input>(), *this, &ZvDashSkill::StartDash);
}

void ZvDashSkill::onDisable() {
    // Repeats the test of onEnable(), so the action list must not be emptied in between, or the
    // subscription would stay.
    if (!CustomInputs.actions.empty()) CustomInputs.unsubscribe(service<Input>(), *this);
}

void ZvDashSkill::StartDash() {
    if (CanDash) startAction();
}

void ZvDashSkill::ActionCondition() {
    DoubleShiftToDash();
}

// The first press opens a window and a further press inside it starts the dash. The press is
// tested before the timer: with 0.15 s frames and a 0.4 s window the timer reads 0.15, 0.30, then
// 0.45, so a press in the third frame still counts.
void ZvDashSkill::DoubleShiftToDash() {
    if (!UseDoubleRunButtonToDash) return;
    if (acceptsInput() && service<Input>().pressed(Action::Run)) {
        if (!pressedRunButton) {
            pressedRunButton = true;
        } else if (CanDash) {
            // Starting the dash leaves pressedRunButton set; only the timer below clears it.
            startAction();
        }
    }
    if (pressedRunButton) {
        currentTimeToDisable_PressedRunButton += time().delta();
        if (currentTimeToDisable_PressedRunButton >= timeToDisable_PressedRunButton) {
            pressedRunButton = false;
            currentTimeToDisable_PressedRunButton = 0;
        }
    }
}

void ZvDashSkill::OnActionStarted() {
    // Turned first, because the dash velocity is taken along the object's own forward and right
    // axes.
    if (RotateToDesiredDirection) object().setRotation(character().movement().desiredRotation());
    lockLocomotion(0);
    playState(DashStateName, animatorLayer, 0);
    carryAlongCurves();
    if (DisableIK) {
        setInverseKinematics(false);
        // When the cool-down is shorter than TimeToEnableIK, the previous dash's call may still be
        // pending and would switch inverse kinematics on during this one.
        cancelCalls("enableIK");
    }
    // CanDash stays false through the whole dash, since the cool-down is only scheduled at its
    // end. With a time of 0 or less the gate is left alone.
    if (TimeToUseDashAgain > 0) {
        cancelCalls("enableDash");
        CanDash = false;
    }
    OnDash.raise();
}

// The frames only set the body's speed for others to read: the fixed steps run the curves on game time
// themselves, so that a dash covers the same ground at any frame rate and nothing else slows it.
void ZvDashSkill::carryAlongCurves() {
    const bool withGravity = UseGravity;
    // The function holds its own copies of the curves and speed, so editing the fields does not
    // alter a dash under way.
    character().movement().carry(
        [forward = ForwardMovementCurve, sides = SidesMovementCurve, up = UpMovementCurve, speed = DashSpeed,
         withGravity](float t) {
            return Vec3{sides.evaluate(t), withGravity ? 0 : up.evaluate(t), forward.evaluate(t)} * speed;
        },
        duration, UseGravity);
}

void ZvDashSkill::OnActionIsPlaying() {
    RigidBody* moved = body();
    if (moved == nullptr) return;
    const float t = elapsed() / duration;
    // Under gravity the body's present vertical speed is passed back in, so that setting the
    // velocity does not cancel a fall; otherwise the up curve supplies it.
    const Vec3 vertical =
        UseGravity ? worldUp * moved->velocity().y : object().up() * UpMovementCurve.evaluate(t) * DashSpeed;
    moved->setVelocity(object().forward() * ForwardMovementCurve.evaluate(t) * DashSpeed +
                       object().right() * SidesMovementCurve.evaluate(t) * DashSpeed + vertical);
}

void ZvDashSkill::OnActionEnded() {
    character().movement().unlockLocomotion();
    // The names given here are the ones OnActionStarted() cancels by, so both places must change
    // together.
    if (DisableIK) callAfter("enableIK", TimeToEnableIK, [this] { enableIK(); });
    if (TimeToUseDashAgain > 0) callAfter("enableDash", TimeToUseDashAgain, [this] { enableDash(); });
    OnEndDash.raise();
}

void ZvDashSkill::enableIK() {
    setInverseKinematics(true);
}

void ZvDashSkill::setInverseKinematics(bool on) const {
    // A character without posing has nothing to switch, and the call does nothing.
    if (Posing* posing = character().posing()) posing->inverseKinematics = on;
}

void ZvDashSkill::describe(Description<ZvDashSkill>& description) {
    description.extends<AnimatedAction>()
        .field("DashStateName", &ZvDashSkill::DashStateName)
        .with(ZavtorEditor::ZvHeader::ZvHeader("Dash"))
        .field("AnimatorLayerIndex", &ZvDashSkill::AnimatorLayerIndex)
        .field("DashSpeed", &ZvDashSkill::DashSpeed)
        .field("ForwardMovementCurve", &ZvDashSkill::ForwardMovementCurve)
        .field("SidesMovementCurve", &ZvDashSkill::SidesMovementCurve)
        .field("UpMovementCurve", &ZvDashSkill::UpMovementCurve)
        .field("UseGravity", &ZvDashSkill::UseGravity)
        .field("UseDoubleRunButtonToDash", &ZvDashSkill::UseDoubleRunButtonToDash)
        .field("RotateToDesiredDirection", &ZvDashSkill::RotateToDesiredDirection)
        .field("pressedRunButton", &ZvDashSkill::pressedRunButton)
        .with(ZavtorEditor::ZvHeader::ZvReadOnly())
        .field("timeToDisable_PressedRunButton", &ZvDashSkill::timeToDisable_PressedRunButton)
        .field("currentTimeToDisable_PressedRunButton", &ZvDashSkill::currentTimeToDisable_PressedRunButton)
        .field("CustomInputs", &ZvDashSkill::CustomInputs)
        .with(ZavtorEditor::ZvHeader::ZvSubHeader("Inputs"))
        .field("TimeToUseDashAgain", &ZvDashSkill::TimeToUseDashAgain)
        .field("OnDash", &ZvDashSkill::OnDash)
        .field("OnEndDash", &ZvDashSkill::OnEndDash)
        .field("DisableIK", &ZvDashSkill::DisableIK)
        .field("TimeToEnableIK", &ZvDashSkill::TimeToEnableIK)
        .field("CanDash", &ZvDashSkill::CanDash)
        .with(ZavtorEditor::ZvHeader::ZvReadOnly())
        .handler("StartDash", &ZvDashSkill::StartDash)
        .handler("enableIK", &ZvDashSkill::enableIK)
        .handler("enableDash", &ZvDashSkill::enableDash);
}

}  // namespace holdout
