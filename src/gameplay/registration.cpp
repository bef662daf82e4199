#include "gameplay/registration.h"

#include "platform/scene/registry.h"

namespace holdout {

void registerGameplayComponents(Registry& /*registry*/) {}

}  // namespace holdout
