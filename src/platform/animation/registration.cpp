/*
 * Makes the animator and headwear components known to a registry under the names given here.
 */
#include "platform/animation/registration.h"

#include "platform/animation/animator.h"
#include "platform/animation/headwear.h"
#include "platform/scene/registry.h"

namespace holdout {

void registerAnimationComponents(Registry& registry) {
    registry.add<Animator>("Animator");
    registry.add<Headwear>("Headwear");
}

}  // namespace holdout
