/*
 * Mixes a fixed set of voices into stereo output. The game's calls only set samples, targets and
 * flags under the mutex; `mix` takes the same mutex, moves each voice along and frees those that
 * have ended.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace holdout {
namespace {

constexpr float gainFollowing = 0.004F;  ///< Share of the gap closed at each sample: about 6 ms.
// Left and right gain together, below which a voice told to be silent is freed.
constexpr float inaudible = 0.001F;
// Keeps the position moving forward, so that a sound played once reaches its end even at pitch 0.
constexpr float slowestPitch = 0.05F;

}  // namespace

void Mixer::play(std::shared_ptr<const Samples> samples, const Playback& playback) {
    if (samples->empty()) return;
    const std::scoped_lock lock(mutex_);
    // The gain starts at its target, so the attack is not softened. A new loop starts from 0 and
    // fades in.
    faintestVoice() = {.samples = std::move(samples), .playback = playback, .gain = playback.gain};
}

void Mixer::stop(const void* source) {
    const std::scoped_lock lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.playback.source == source && !voice.loops) voice.playback.gain = Vec2(0);
    }
}

void Mixer::sustain(const std::shared_ptr<const Samples>& samples, const Playback& playback) {
    if (samples->empty()) return;
    const std::scoped_lock lock(mutex_);
    const auto playing = std::ranges::find_if(voices_, [&](const Voice& voice) {
        return voice.loops && voice.samples == samples && voice.playback.source == playback.source;
    });
    // The assignment belongs to the second branch alone: a loop that is already playing keeps its
    // position and gain.
    Voice& voice =
        playing != voices_.end() ? *playing : faintestVoice() = {.samples = samples, .loops = true};
    voice.playback = playback;
    voice.sustained = true;
}

void Mixer::endFrame() {
    const std::scoped_lock lock(mutex_);
    for (Voice& voice : voices_) {
        // Only the target drops to 0, so a loop sustained again before it has faded out carries on
        // from where it is.
        if (voice.loops && !voice.sustained) voice.playback.gain = Vec2(0);
        voice.sustained = false;
    }
}

void Mixer::mix(std::span<float> output) {
    std::ranges::fill(output, 0.0F);
    {
        const std::scoped_lock lock(mutex_);
        for (Voice& voice : voices_) {
            if (voice.samples) voice.addTo(output);
        }
    }
    // A crowd of loud sounds is squeezed and does not crackle.
    for (float& sample : output) sample = std::tanh(sample);
}

// The caller must hold the mutex. Free voices count as -1 and so go first.
Mixer::Voice& Mixer::faintestVoice() {
    return *std::ranges::min_element(voices_, {}, &Voice::loudness);
}

float Mixer::Voice::loudness() const {
    if (!samples) return -1;
    const auto played = static_cast<float>(position / static_cast<double>(samples->size()));
    return (playback.gain.x + playback.gain.y) * (loops ? 1 : 1 - played);
}

void Mixer::Voice::addTo(std::span<float> output) {
    const Samples& wave = *samples;
    const auto length = static_cast<double>(wave.size());
    for (std::size_t i = 0; i + 1 < output.size() && position < length; i += 2) {
        const auto index = static_cast<std::size_t>(position);
        const auto between = static_cast<float>(position - std::floor(position));
        // Position 10.25 gives three quarters of sample 10 and one quarter of 11. The remainder
        // joins the last sample to the first.
        const float value = blend(wave[index], wave[(index + 1) % wave.size()], between);
        gain = blend(gain, playback.gain, gainFollowing);
        output[i] += value * gain.x;
        output[i + 1] += value * gain.y;

        position += std::max(slowestPitch, playback.pitch);
        if (loops) position = std::fmod(position, length);
    }
    const bool fadedOut = playback.gain == Vec2(0) && gain.x + gain.y < inaudible;
    if (position >= length || fadedOut) samples.reset();
}

}  // namespace holdout
