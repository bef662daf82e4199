#include "platform/shooter/registration.h"

#include "platform/scene/registry.h"

namespace holdout {

void registerShooterComponents(Registry& /*registry*/) {}

}  // namespace holdout
