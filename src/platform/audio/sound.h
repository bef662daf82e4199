#pragma once

#include <memory>

namespace holdout {

class AudioClip;

/// The type of a field that holds a clip, written in a scene as an entry of scenes/common/sounds.lua. Null is
/// silence. To describe such a field, include "platform/audio/audio_clip.h".
using Sound = std::shared_ptr<const AudioClip>;

}  // namespace holdout
