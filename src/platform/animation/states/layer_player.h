#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/animation/parameters.h"
#include "platform/animation/states/playback.h"

namespace holdout {

struct AnimationLayer;

/// Runs one layer of one character: chooses its state and fades from each to the next.
class LayerPlayer {
public:
    float weight = 1;

    /// Looping states begin at `phase`, 0..1, which keeps a crowd out of step.
    LayerPlayer(const AnimationLayer& layer, float phase);

    int index() const;
    bool hasState(std::string_view name) const;
    /// Null while the layer is in no state.
    const Playback* current() const;
    std::string_view stateName() const;
    bool isActing() const { return isActing_; }
    bool isExclusive() const;

    /// Begins the first action of that name whose conditions hold, if there is one.
    void play(std::string_view action, const AnimatorParameters& parameters, float normalisedTime,
              float seconds);

    /// A silenced layer leaves its state, whatever the parameters say.
    void advance(float seconds, const AnimatorParameters& parameters, float pace, bool isSilenced);
    /// Lays this layer over the pose of those below it.
    void applyTo(BodyPose& pose) const;

private:
    /// A state, or none, that is coming in over the ones before it.
    struct Fade {
        std::optional<Playback> playback;
        float seconds = 0;
        float progress = 1;
    };

    void fadeTo(std::optional<Playback> playback);
    void rest(const AnimationState* state);
    const AnimationState* restFor(const AnimatorParameters& parameters) const;
    void overlay(BodyPose& pose, const Fade& fade) const;

    const AnimationLayer* layer_;
    std::vector<Fade> fades_;  ///< Oldest first; empty while the layer does nothing.
    float phase_;
    bool isActing_ = false;
    bool hasBegun_ = false;
};

}  // namespace holdout
