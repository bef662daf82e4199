#include "wardrobe/registration.h"

#include "platform/scene/registry.h"

namespace holdout {

void registerWardrobeComponents(Registry& /*registry*/) {}

}  // namespace holdout
