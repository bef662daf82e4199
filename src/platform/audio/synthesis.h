#pragma once

#include <vector>

namespace holdout {

class AudioClip;

inline constexpr int sampleRate = 44100;  ///< Hz, of every clip and of the output.

/// Mono sound, in -1..1.
using Samples = std::vector<float>;

/// Renders a clip's recipe. The same recipe always gives the same samples.
Samples synthesise(const AudioClip& clip);

}  // namespace holdout
