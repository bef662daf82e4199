#include "platform/adverts/registration.h"

#include "platform/scene/registry.h"

namespace holdout {

void registerAdvertComponents(Registry& /*registry*/) {}

}  // namespace holdout
