#include "platform/animation/registration.h"

#include "platform/scene/registry.h"

namespace holdout {

void registerAnimationComponents(Registry& /*registry*/) {}

}  // namespace holdout
