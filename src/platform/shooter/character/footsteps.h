#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace holdout {

class AudioSource;
class Character;

/// Plays a step each stride while the character on its object walks or runs on the ground. Switch it off to
/// silence the feet, as a driver's are.
class Footsteps : public Component {
public:
    Ref<AudioSource> source;  ///< Unset, the one on this object.
    Sound step;
    float stride = 0.8F;  ///< m between steps.

    /// How many steps it has played, for tests.
    int stepsPlayed() const { return steps_; }

    static void describe(Description<Footsteps>& description);

private:
    void onCreate() override;
    void onUpdate() override;

    Ref<Character> character_;
    float walked_ = 0;
    int steps_ = 0;
};

}  // namespace holdout
