/*
 * Registers no components: the function leaves the registry it is given unchanged.
 */
#include "platform/input/registration.h"

#include "platform/scene/registry.h"

namespace holdout {

void registerInputComponents(Registry& /*registry*/) {}

}  // namespace holdout
