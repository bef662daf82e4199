/*
 * Turns a character's root motion on or off while an animator state plays, by how far the body
 * leans from the vertical. Entering the state looks the character up, each update measures the
 * lean and writes both movement flags, and leaving clears them if asked to. The character found is
 * kept in Controller, which the exit relies on without searching again.
 */
#include "gameplay/body/force_root_motion.h"

#include "platform/animation/animator.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/character/movement.h"

namespace holdout::Zavtor::AnimatorStateMachineBehaviours {
namespace {

constexpr double tilted = 0.8;  // below this share of upright, and above its negative, the body lies over

}  // namespace

bool ForceRootMotion::isUpright(double dotWithWorldUp) {
    // Gives true for 1, -1 and 0.8 itself, and false for 0.5 or 0. The limit of 0.8 is a lean of
    // about 37 degrees.
    return !(dotWithWorldUp < tilted && dotWithWorldUp > -tilted);
}

bool ForceRootMotion::findController(const Animator& animator) {
    // Searches only while Controller is empty, so one set in the scene is kept.
    if (!Controller) Controller = animator.object().find<Character>();
    if (Controller) return true;
    log().error("the use of the root motion was not possible, could not find a Zv Controller");
    return false;
}

void ForceRootMotion::setRootMotion(bool on, bool rotation) const {
    Movement& movement = Controller->movement();
    movement.rootMotion = on;
    movement.rootMotionRotation = rotation;
}

void ForceRootMotion::onStateEnter(Animator& animator) {
    findController(animator);
}

void ForceRootMotion::onStateUpdate(Animator& animator) {
    // Tries again on each update, so a character added after the state began is still picked up.
    if (!findController(animator)) return;
    const double p = glm::dot(animator.object().up(), worldUp);
    if (isUpright(p)) {
        setRootMotion(true, ForceRootMotionRotation);
    } else {
        setRootMotion(false, false);
    }
}

void ForceRootMotion::onStateExit(Animator& /*animator*/) {
    if (!Controller) {
        log().error("the use of the root motion was not possible, could not find a Zv Controller");
        return;
    }
    // When this is off, the flags stay as the last update left them.
    if (DisableOnEndTransition) setRootMotion(false, false);
}

void ForceRootMotion::describe(Description<ForceRootMotion>& description) {
    description.extends<StateBehaviour>()
        .field("Controller", &ForceRootMotion::Controller)
        .field("ForceRootMotionRotation", &ForceRootMotion::ForceRootMotionRotation)
        .field("DisableOnEndTransition", &ForceRootMotion::DisableOnEndTransition);
}

}  // namespace holdout::Zavtor::AnimatorStateMachineBehaviours
