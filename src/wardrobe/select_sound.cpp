/*
 * Plays the select sound through the AudioSource on the component's own object; onStart looks that
 * source up once, so it has to run before the first playSelectSound.
 */
#include "wardrobe/select_sound.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/description.h"

namespace holdout {

void SelectSoundPlayer::onStart() {
    audioSource = object().get<AudioSource>();
}

void SelectSoundPlayer::playSelectSound() const {
    audioSource->playOnce(SelectSound);
}

void SelectSoundPlayer::describe(Description<SelectSoundPlayer>& description) {
    description.field("SelectSound", &SelectSoundPlayer::SelectSound)
        .readOnly("audioSource", &SelectSoundPlayer::audioSource);
}

}  // namespace holdout
