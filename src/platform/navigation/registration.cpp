#include "platform/navigation/registration.h"

#include "platform/scene/registry.h"

namespace holdout {

void registerNavigationComponents(Registry& /*registry*/) {}

}  // namespace holdout
