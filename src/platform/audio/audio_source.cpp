/*
 * Turns a component's settings and position into playbacks for the sound service. Clips played
 * once go straight there, while enabled sources with a loop join a system that sustains them in
 * every frame.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/scene/description.h"

namespace holdout {

/// Keeps the loops of a scene playing, so that the many sources without one need no step of their own.
class LoopingSources : public System {
public:
    explicit LoopingSources(Scene& scene) : time_(scene.time()), audio_(scene.services().get<Audio>()) {}

    void add(const AudioSource& source) { sources_.push_back(&source); }
    // Does nothing for a source that was not added, so `onDisable` need not ask whether there was
    // a loop.
    void remove(const AudioSource& source) { std::erase(sources_, &source); }

private:
    void animate() override {
        // Loops that are not sustained fade out at the end of the frame, so frozen time silences
        // them.
        if (time_.isFrozen()) return;
        for (const AudioSource* source : sources_) {
            // The playback is worked out anew each time, which lets a loop follow its moving
            // source.
            if (source->loop) audio_.sustain(*source->loop, source->playback(1));
        }
    }

    const GameTime& time_;
    Audio& audio_;
    std::vector<const AudioSource*> sources_;
};

void AudioSource::playOnce(const Sound& clip, float volumeScale) {
    if (clip) service<Audio>().play(*clip, playback(volumeScale));
}

void AudioSource::stop() {
    service<Audio>().stop(this);
}

void AudioSource::onEnable() {
    if (loop) system<LoopingSources>().add(*this);
}

void AudioSource::onDisable() {
    system<LoopingSources>().remove(*this);
}

Playback AudioSource::playback(float volumeScale) const {
    const Vec2 gain = range > 0 ? service<Audio>().gainAt(object().position(), range) : Vec2(1);
    return {.source = this, .gain = gain * volume * volumeScale, .pitch = pitch};
}

void AudioSource::describe(Description<AudioSource>& description) {
    description.field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("range", &AudioSource::range)
        .field("loop", &AudioSource::loop);
}

}  // namespace holdout
