/*
 * Stands between the game and the mixer: it works out gains, counts plays and passes sounds on
 * only while an output is connected. Loops need `sustain` in each frame, followed by `endFrame`.
 */
#include "platform/audio/audio.h"

#include <utility>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"

namespace holdout {
namespace {

constexpr float farEarLoss = 0.6F;     ///< Share of the gain that the ear turned away from a sound loses.
constexpr float centredWithin = 4.0F;  ///< Metres; the player's own sounds hardly lean to one side.

}  // namespace

Audio::Audio() : mixer_(std::make_unique<Mixer>()) {}

// Defined here because the header only declares `Mixer`, whose full type the owning pointer needs
// to delete it.
Audio::~Audio() = default;

void Audio::connect(std::unique_ptr<SoundOutput> output) {
    output_ = std::move(output);
}

void Audio::placeListener(const Vec3& position, const Vec3& right) {
    listener_ = position;
    listenerRight_ = right;
}

// Halfway to the range and straight to the right, nearness is 0.5 and its square 0.25: the right
// ear gets 0.25 and the left 0.25 * 0.4 = 0.1.
Vec2 Audio::gainAt(const Vec3& position, float range) const {
    const Vec3 toSound = position - listener_;
    const float distance = glm::length(toSound);
    const float nearness = 1 - clamp01(fraction(distance, range));
    const float rightward = glm::dot(toSound, listenerRight_) / glm::max(distance, centredWithin);
    return nearness * nearness * (1.0F - farEarLoss * Vec2(clamp01(rightward), clamp01(-rightward)));
}

void Audio::play(const AudioClip& clip) {
    play(clip, {});
}

void Audio::play(const AudioClip& clip, Playback playback) {
    if (playback.gain == Vec2(0)) return;
    // Counted before the check for an output, so that the count works without one, but after the
    // check for silence.
    ++timesPlayed_[clip.name];
    if (!output_) return;
    playback.pitch *= 1 + clip.pitchSpread * variation_.real(-1, 1);
    mixer_->play(clip.samples(), playback);
}

void Audio::stop(const void* source) {
    mixer_->stop(source);
}

void Audio::sustain(const AudioClip& clip, const Playback& playback) {
    if (output_ && playback.gain != Vec2(0)) mixer_->sustain(clip.samples(), playback);
}

void Audio::endFrame() {
    if (output_) mixer_->endFrame();
}

int Audio::timesPlayed(std::string_view name) const {
    const auto found = timesPlayed_.find(name);
    return found != timesPlayed_.end() ? found->second : 0;
}

}  // namespace holdout
