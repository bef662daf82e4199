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
class SoundCard;
struct Playback;

/// The sound service. Until a sound card is open it only counts what is played, and synthesises nothing.
class Audio {
public:
    Audio();
    ~Audio();

    /// False on a machine without one, where the game stays silent.
    bool openSoundCard();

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
    std::unique_ptr<SoundCard> card_;
};

}  // namespace holdout
