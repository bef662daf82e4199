#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <span>

#include "platform/audio/synthesis.h"
#include "platform/core/maths.h"

namespace holdout {

/// How a sound is to be played.
struct Playback {
    const void* source = nullptr;  ///< Only tells the sounds of one source from the others.
    Vec2 gain{1};                  ///< Left and right.
    float pitch = 1;
};

/// Adds up the sounds that are playing. `mix` is the one function that the sound card's thread calls.
class Mixer {
public:
    /// When all voices are taken, the faintest gives way.
    void play(std::shared_ptr<const Samples> samples, const Playback& playback);
    /// Fades out what a source has played once.
    void stop(const void* source);

    /// Starts a source's loop, or keeps it going for one more frame.
    void sustain(const std::shared_ptr<const Samples>& samples, const Playback& playback);
    /// Fades out the loops that were not sustained since the last call.
    void endFrame();

    /// Fills `output` with pairs of left and right samples.
    void mix(std::span<float> output);

private:
    struct Voice {
        std::shared_ptr<const Samples> samples;  ///< Null while the voice is free.
        Playback playback;
        Vec2 gain{0};  ///< Follows the playback's, since a jump would click.
        double position = 0;
        bool loops = false;
        bool sustained = false;

        float loudness() const;
        void addTo(std::span<float> output);
    };

    Voice& faintestVoice();

    std::mutex mutex_;
    std::array<Voice, 32> voices_;
};

}  // namespace holdout
