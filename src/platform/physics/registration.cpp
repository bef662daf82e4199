#include "platform/physics/registration.h"

#include "platform/scene/registry.h"

namespace holdout {

void registerPhysicsComponents(Registry& /*registry*/) {}

}  // namespace holdout
