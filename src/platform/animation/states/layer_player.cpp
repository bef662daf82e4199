/*
 * Keeps a stack of fades, oldest first, whose newest entry is the layer's current state. `play`
 * pushes an action and marks the layer as acting; `advance` then decides whether that action may
 * go on, falls back to a rest if not, moves the clocks and drops what is hidden. `applyTo` only
 * reads the stack and mixes it, oldest to newest, over the pose that it is given. States are known
 * by their address inside the layer, so the layer must outlive the player and its states must not
 * move.
 */
#include "platform/animation/states/layer_player.h"

#include <algorithm>

#include "platform/animation/clips/clip.h"
#include "platform/animation/states/animation_set.h"

namespace holdout {

LayerPlayer::LayerPlayer(const AnimationLayer& layer, float phase) : layer_(&layer), phase_(phase) {}

int LayerPlayer::index() const {
    return layer_->index;
}

bool LayerPlayer::hasState(std::string_view name) const {
    const auto isNamed = [name](const AnimationState& state) { return state.name == name; };
    return std::ranges::any_of(layer_->rests, isNamed) || std::ranges::any_of(layer_->actions, isNamed);
}

const Playback* LayerPlayer::current() const {
    return fades_.empty() || !fades_.back().playback ? nullptr : &*fades_.back().playback;
}

std::string_view LayerPlayer::stateName() const {
    return current() != nullptr ? std::string_view(current()->state().name) : std::string_view();
}

bool LayerPlayer::isExclusive() const {
    return current() != nullptr && current()->state().exclusive;
}

// Does not look at the current state, so playing the running action again starts it afresh and
// fades it in over itself.
void LayerPlayer::play(std::string_view action, const AnimatorParameters& parameters, float normalisedTime,
                       float seconds) {
    const auto match = std::ranges::find_if(layer_->actions, [&](const AnimationState& state) {
        return state.name == action && state.when.areMetBy(parameters);
    });
    if (match == layer_->actions.end()) return;
    fadeTo(Playback(*match, normalisedTime, seconds));
    isActing_ = true;
}

void LayerPlayer::advance(float seconds, const AnimatorParameters& parameters, float pace, bool isSilenced) {
    // While this flag is set `current()` is not null: `play` has pushed a playback, and the
    // trimming below never drops a newest fade that has one.
    if (isActing_) {
        const Playback& action = *current();
        isActing_ = !isSilenced && action.secondsLeft() > 0 && action.state().when.areMetBy(parameters);
    }
    if (!isActing_) rest(isSilenced ? nullptr : restFor(parameters));
    hasBegun_ = true;
    if (fades_.empty()) return;

    for (Fade& fade : fades_) {
        if (fade.playback) fade.playback->advance(seconds, pace);
        // A fade with zero seconds is pushed with its progress at 1, so this never divides by
        // zero. The cap gives exactly 1, which the comparisons with 1 rely on.
        if (fade.progress < 1) fade.progress = std::min(1.0F, fade.progress + seconds / fade.seconds);
    }
    // The newest complete fade covers all before it. With progresses 1, 1 and 0.4 the first goes
    // and the second stays under the third; were the second an empty fade, it would go too.
    const auto hiding = std::ranges::find(fades_.rbegin(), fades_.rend(), 1.0F, &Fade::progress);
    if (hiding != fades_.rend())
        fades_.erase(fades_.begin(), hiding->playback ? hiding.base() - 1 : hiding.base());
}

const AnimationState* LayerPlayer::restFor(const AnimatorParameters& parameters) const {
    for (const AnimationState& state : layer_->rests) {
        if (state.when.areMetBy(parameters)) return &state;
    }
    return nullptr;
}

void LayerPlayer::rest(const AnimationState* state) {
    if (state == (current() != nullptr ? &current()->state() : nullptr)) return;
    if (state == nullptr) return fadeTo(std::nullopt);

    fadeTo(Playback(*state, state->clips.front()->loops() ? phase_ : 0, 0));
    // Nobody should see a character rise out of the bare skeleton's pose.
    if (!hasBegun_) fades_.back().progress = 1;
}

void LayerPlayer::fadeTo(std::optional<Playback> playback) {
    // Leaving for no state takes the fade time of the state being left, so `current()` must not be
    // null then; `rest` sees to that.
    const float seconds = (playback ? *playback : *current()).state().fade;
    fades_.push_back({playback, seconds, seconds > 0 ? 0.0F : 1.0F});
}

void LayerPlayer::applyTo(BodyPose& pose) const {
    if (fades_.empty() || weight <= 0) return;
    if (weight >= 1 && fades_.size() == 1 && fades_.front().progress == 1)
        return overlay(pose, fades_.front());

    // An empty fade overlays nothing, so mixing it in brings back the pose below.
    BodyPose mixed = pose;
    for (const Fade& fade : fades_) {
        BodyPose alone = pose;
        overlay(alone, fade);
        mixed.mixIn(alone, glm::smoothstep(0.0F, 1.0F, fade.progress));
    }
    pose.mixIn(mixed, clamp01(weight));
}

void LayerPlayer::overlay(BodyPose& pose, const Fade& fade) const {
    if (!fade.playback) return;
    BodyPose own = fade.playback->sample();
    if (layer_->mode == AnimationLayer::Mode::Steady) {
        // Cancels the hips below and puts this clip's own in their place, so the spine keeps the
        // clip's direction however the legs turn.
        own[Bone::Spine] = glm::conjugate(pose[Bone::Hips]) * own[Bone::Hips] * own[Bone::Spine];
    } else if (layer_->mode == AnimationLayer::Mode::Add) {
        for (std::size_t i = 0; i < boneCount; ++i) own.rotations[i] = own.rotations[i] * pose.rotations[i];
        own.hips = pose.hips;
    }

    // A layer that lists no bones takes the whole body.
    if (layer_->bones.empty()) pose = own;
    for (const Bone bone : layer_->bones) pose[bone] = own[bone];
}

}  // namespace holdout
