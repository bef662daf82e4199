#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace holdout {

struct Playback;

/// Plays clips from its object, shown or not. Clips played once ring out even if the source goes.
class AudioSource : public Component {
public:
    float volume = 1;
    float pitch = 1;  ///< The speed of playing; a loop follows it, and the volume, as they change.
    /// Metres from the camera at which it has faded to nothing; 0 is heard the same everywhere.
    float range = 0;
    Sound loop;  ///< Repeats while the source and game time run. Set it before the source is enabled.

    /// A null clip is silence.
    void playOnce(const Sound& clip, float volumeScale = 1);
    /// Silences the clips that it has played once.
    void stop();

    static void describe(Description<AudioSource>& description);

private:
    friend class LoopingSources;

    void onEnable() override;
    void onDisable() override;

    Playback playback(float volumeScale) const;
};

}  // namespace holdout
