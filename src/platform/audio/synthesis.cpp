/*
 * Renders a clip's recipe into mono samples. Each layer runs its oscillator through the filters,
 * distortion and envelope, and is added to a shared buffer, which is squeezed at the end.
 */
#include "platform/audio/synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/audio_clip.h"
#include "platform/core/maths.h"
#include "platform/core/random.h"

namespace holdout {
namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
constexpr float samplePeriod = 1.0F / sampleRate;
constexpr float longestSpan = 10;  ///< Seconds; a slip in a recipe must not take all memory.

/// A two-pole filter that stays stable while its cut-off sweeps.
class Filter {
public:
    float lowPass(float input, float cutOff, float resonance) {
        // The tangent below grows without bound towards half the sample rate, so the cut-off stays
        // short of it.
        const float hertz = std::clamp(cutOff, 10.0F, sampleRate * 0.45F);
        const float gain = std::tan(fullTurn / 2 * hertz * samplePeriod);
        const float damping = 2 - 1.9F * clamp01(resonance);
        const float band = (band_ + gain * (input - low_)) / (1 + gain * (gain + damping));
        const float low = low_ + gain * band;
        // Both states carry over to the next sample, so each filter in a layer needs an object of
        // its own.
        band_ = 2 * band - band_;
        low_ = 2 * low - low_;
        return low;
    }

    float highPass(float input, float cutOff) { return input - lowPass(input, cutOff, 0); }

private:
    float band_ = 0;
    float low_ = 0;
};

float waveAt(Waveform wave, float phase, Random& noise) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(phase * fullTurn);
        case Waveform::Triangle:
            // Starts at 1, falls to -1 at phase 0.5 and rises again.
            return 4 * std::abs(phase - 0.5F) - 1;
        case Waveform::Square:
            return phase < 0.5F ? 1 : -1;
        case Waveform::Saw:
            return 2 * phase - 1;
        case Waveform::Noise:
            break;
    }
    return noise.real(-1, 1);
}

/// Moves by equal ratios, which is how the ear hears frequency.
float glide(float from, std::optional<float> to, float progress) {
    // Halfway from 400 to 100 Hz this gives 200, not 250. A zero or negative end has no usable
    // ratio, so the pitch stays at `from`.
    return to && *to > 0 && from > 0 ? from * std::pow(*to / from, progress) : from;
}

float envelopeAt(const SoundLayer& layer, float seconds, float progress) {
    const float rise = layer.attack > 0 ? clamp01(seconds / layer.attack) : 1;
    // With a decay of 2, half the level is not reached midway but passed: 0.5 squared leaves 0.25.
    return rise * std::pow(1 - progress, std::max(layer.decay, 0.0F));
}

std::size_t samplesIn(float seconds) {
    return static_cast<std::size_t>(std::clamp(seconds, 0.0F, longestSpan) * sampleRate);
}

void addLayer(const SoundLayer& layer, Random& noise, Samples& samples) {
    const std::size_t first = samplesIn(layer.start);
    const std::size_t count = samplesIn(layer.length);
    // Only ever grows the buffer, with silence, so layers may overlap or come in any order.
    samples.resize(std::max(samples.size(), first + count));

    Filter low;
    Filter high;
    float phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float seconds = static_cast<float>(i) * samplePeriod;
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        const float wobble = std::sin(seconds * layer.wobbleRate * fullTurn);

        float value = waveAt(layer.wave, phase, noise);
        // Adding up the phase keeps the wave free of jumps while the pitch changes; wrapping keeps
        // it in the 0..1 that `waveAt` expects.
        phase += glide(layer.pitch, layer.endPitch, progress) * (1 + layer.vibrato * wobble) * samplePeriod;
        phase -= std::floor(phase);

        if (layer.lowPass) {
            value = low.lowPass(value, glide(*layer.lowPass, layer.endLowPass, progress), layer.resonance);
        }
        if (layer.highPass) value = high.highPass(value, *layer.highPass);
        if (layer.drive > 0) value = std::tanh(value * (1 + layer.drive));

        // The wobble runs from -1 to 1, so a volume of 0.5 with a tremolo of 0.4 swings between
        // 0.5 and 0.3.
        const float level = layer.volume * (1 - layer.tremolo * (1 + wobble) / 2);
        samples[first + i] += value * level * envelopeAt(layer, seconds, progress);
    }
}

}  // namespace

Samples synthesise(const AudioClip& clip) {
    Samples samples;
    // The fixed seed makes a clip sound the same whenever it is synthesised; sharing the generator
    // gives each noise layer its own stretch of noise.
    Random noise(1);
    for (const SoundLayer& layer : clip.layers) addLayer(layer, noise, samples);
    for (float& sample : samples) sample = std::tanh(sample);
    return samples;
}

}  // namespace holdout
