#include "counters/registration.h"

#include "platform/scene/registry.h"

namespace holdout {

void registerCounterComponents(Registry& /*registry*/) {}

}  // namespace holdout
