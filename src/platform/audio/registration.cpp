#include "platform/audio/registration.h"

#include "platform/scene/registry.h"

namespace holdout {

void registerAudioComponents(Registry& /*registry*/) {}

}  // namespace holdout
