#include "platform/render/registration.h"

#include "platform/scene/registry.h"

namespace holdout {

void registerRenderComponents(Registry& /*registry*/) {}

}  // namespace holdout
