/*
 * Names the fields of clips and their layers for descriptions, and synthesises a clip's samples on
 * first request.
 */
#include "platform/audio/audio_clip.h"

#include "platform/scene/description.h"

namespace holdout {

void SoundLayer::describe(Description<SoundLayer>& description) {
    description.field("wave", &SoundLayer::wave)
        .field("pitch", &SoundLayer::pitch)
        .field("endPitch", &SoundLayer::endPitch)
        .field("start", &SoundLayer::start)
        .field("length", &SoundLayer::length)
        .field("attack", &SoundLayer::attack)
        .field("decay", &SoundLayer::decay)
        .field("volume", &SoundLayer::volume)
        .field("lowPass", &SoundLayer::lowPass)
        .field("endLowPass", &SoundLayer::endLowPass)
        .field("resonance", &SoundLayer::resonance)
        .field("highPass", &SoundLayer::highPass)
        .field("wobbleRate", &SoundLayer::wobbleRate)
        .field("vibrato", &SoundLayer::vibrato)
        .field("tremolo", &SoundLayer::tremolo)
        .field("drive", &SoundLayer::drive);
}

// Later calls return the same pointer, by which the mixer recognises a loop that is already
// playing. The samples are not made again, so a change to the layers after the first call is not
// heard.
const std::shared_ptr<const Samples>& AudioClip::samples() const {
    if (!samples_) samples_ = std::make_shared<const Samples>(synthesise(*this));
    return samples_;
}

void AudioClip::describe(Description<AudioClip>& description) {
    description.field("name", &AudioClip::name)
        .field("layers", &AudioClip::layers)
        .field("pitchSpread", &AudioClip::pitchSpread);
}

}  // namespace holdout
