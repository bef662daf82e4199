#include "shops/registration.h"

#include "platform/scene/registry.h"

namespace holdout {

void registerShopComponents(Registry& /*registry*/) {}

}  // namespace holdout
