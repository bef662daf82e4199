#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/audio/synthesis.h"

namespace holdout {

template <class T>
class Description;

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

constexpr auto namesOf(Waveform /*unused*/) {
    return std::to_array<std::string_view>({"Sine", "Triangle", "Square", "Saw", "Noise"});
}

/// One oscillator of a clip, with its envelope and filters. Times are seconds and frequencies hertz.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    float pitch = 440;
    std::optional<float> endPitch;  ///< Glides there over the layer's length.
    float start = 0;
    float length = 0.2F;
    float attack = 0.003F;
    float decay = 2;  ///< The power with which it dies away: 0 holds its level, 1 is even, 4 is a thump.
    float volume = 0.5F;
    std::optional<float> lowPass;
    std::optional<float> endLowPass;
    float resonance = 0;  ///< 0..1: how much the low-pass rings, which makes vowels of a saw.
    std::optional<float> highPass;
    float wobbleRate = 0;
    float vibrato = 0;  ///< The share of the pitch that wobbles.
    float tremolo = 0;  ///< The share of the volume that wobbles.
    float drive = 0;    ///< Distortion; 3 is gritty.

    static void describe(Description<SoundLayer>& description);
};

/// The recipe of a short sound. It is synthesised when it is first heard.
class AudioClip {
public:
    std::string name;  ///< What tests know it by.
    std::vector<SoundLayer> layers;
    float pitchSpread = 0;  ///< Each play is up to this share higher or lower, so that repeats do not tire.

    /// Shared, so that a sound can ring out after its scene has gone.
    const std::shared_ptr<const Samples>& samples() const;

    static void describe(Description<AudioClip>& description);

private:
    mutable std::shared_ptr<const Samples> samples_;
};

}  // namespace holdout
