#include "shell/registration.h"

#include "platform/scene/registry.h"

namespace holdout {

void registerShellComponents(Registry& /*registry*/) {}

}  // namespace holdout
