#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/maths.h"
#include "platform/core/random.h"

namespace holdout {

class AudioClip;
class Mixer;
struct Playback;

/// Where the mix goes for as long as it lives, pulling it from the mixer on a thread of its own: the system's
/// sound card in the game's window. The simulation and its tests have none.
class SoundOutput {
public:
    SoundOutput() = default;
    virtual ~SoundOutput() = default;
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
};

/// The sound service. Until an output is connected it only counts what is played, and synthesises nothing.
class Audio {
public:
    Audio();
    ~Audio();

    /// What an output pulls the mix from.
    Mixer& mixer() { return *mixer_; }
    /// Sends the mix to that output from now on, for as long as this service lives.
    void connect(std::unique_ptr<SoundOutput> output);

    /// Where the world is heard from.
    void placeListener(const Vec3& position, const Vec3& right);
    /// Left and right gain of a sound in the world that fades to nothing at `range` metres.
    Vec2 gainAt(const Vec3& position, float range) const;

    /// Plays a clip that belongs to no source, such as a button's click.
    void play(const AudioClip& clip);
    void play(const AudioClip& clip, Playback playback);
    void stop(const void* source);

    /// A loop plays for as long as it is sustained in every frame.
    void sustain(const AudioClip& clip, const Playback& playback);
    void endFrame();

    /// How often the clips of that name have been played once within earshot.
    int timesPlayed(std::string_view name) const;

private:
    Vec3 listener_{0};
    Vec3 listenerRight_ = worldRight;
    Random variation_{1};  ///< Not the game's, whose draws must not depend on the sound card.
    std::map<std::string, int, std::less<>> timesPlayed_;
    std::unique_ptr<Mixer> mixer_;
    /// After the mixer, so that it stops pulling from it before the mixer goes.
    std::unique_ptr<SoundOutput> output_;
};

}  // namespace holdout
