#include "platform/ui/registration.h"

#include "platform/scene/registry.h"

namespace holdout {

void registerUiComponents(Registry& /*registry*/) {}

}  // namespace holdout
