#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace holdout {

class AudioSource;

/// The base of the menu's components that answer a press with a sound from their own object.
class SelectSoundPlayer : public Component {
public:
    Sound SelectSound;
    Ref<AudioSource> audioSource;

    static void describe(Description<SelectSoundPlayer>& description);

protected:
    void playSelectSound() const;

private:
    void onStart() override;
};

}  // namespace holdout
