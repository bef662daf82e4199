/*
 * Registers the audio source component under the name "AudioSource".
 */
#include "platform/audio/registration.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/registry.h"

namespace holdout {

void registerAudioComponents(Registry& registry) {
    registry.add<AudioSource>("AudioSource");
}

}  // namespace holdout
