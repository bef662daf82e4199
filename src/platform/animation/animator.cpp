/*
 * Turns parameters into a posed skeleton in two steps driven by the animation system. Advancing
 * updates the footwork, moves the layers on in order and tells state behaviours what they have
 * entered or left. Posing, which may be left out of some frames, applies the layers in the same
 * order to a resting pose, writes the bones and then lets inverse kinematics adjust them.
 */
#include "platform/animation/animator.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/animation/animation_system.h"
#include "platform/animation/inverse_kinematics.h"
#include "platform/animation/state_behaviour.h"
#include "platform/animation/states/animation_set.h"
#include "platform/animation/states/layer_player.h"
#include "platform/scene/description.h"

namespace holdout {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::describe(Description<Animator>& description) {
    description.field("animations", &Animator::animations).field("isViewpoint", &Animator::isViewpoint);
}

void Animator::onCreate() {
    // Looking up every bone now makes a missing joint fail at creation, and lets `poseBones` use
    // `bones_` without checking.
    for (std::size_t i = 0; i < boneCount; ++i) bone(static_cast<Bone>(i));
    restingHips_ = bone(Bone::Hips).localPosition();
    size_ = bone(Bone::Hips).pose().scale.y;

    // One phase serves all layers, so they stay in step with each other though not with other
    // characters.
    const float phase = system<AnimationSystem>().add(*this);
    if (!animations) return;
    for (const AnimationLayer& layer : animations->layers) layers_.emplace_back(layer, phase);
    attachBehaviours();
}

void Animator::onDisable() {
    // No advance follows while the animator is disabled, so behaviours still in their state have
    // to be told here.
    for (Attachment& attachment : attachments_) runBehaviour(attachment);
}

Object& Animator::bone(Bone bone) {
    return joint(bones_[indexOf(bone)], namesOf(bone)[indexOf(bone)]);
}

Object& Animator::grip(Side side) {
    return side == Side::Left ? joint(grips_[0], "LeftGrip") : joint(grips_[1], "RightGrip");
}

Object& Animator::joint(Ref<Object>& found, std::string_view name) {
    // The caller's slot keeps the result, so the search by name is repeated only if the slot is
    // empty.
    if (!found) found = object().findNamed(name);
    if (!found) throw MissingReference(fmt::format("the skeleton has no joint named \"{}\"", name));
    return *found;
}

const LayerPlayer* Animator::findLayer(int index) const {
    const auto match = std::ranges::find(layers_, index, &LayerPlayer::index);
    return match != layers_.end() ? &*match : nullptr;
}

LayerPlayer* Animator::findLayer(int index) {
    return const_cast<LayerPlayer*>(std::as_const(*this).findLayer(index));
}

void Animator::setLayerWeight(int layer, float weight) {
    if (LayerPlayer* player = findLayer(layer)) player->weight = weight;
}

void Animator::resetLayerWeights() {
    for (LayerPlayer& layer : layers_) layer.weight = 1;
}

void Animator::play(std::string_view state, int layer, float normalisedTime, float seconds) {
    LayerPlayer* player = findLayer(layer);
    if (player == nullptr || !player->hasState(state)) {
        throw std::invalid_argument(fmt::format("animation layer {} has no state \"{}\"", layer, state));
    }
    player->play(state, parameters_, normalisedTime, seconds);
}

std::string_view Animator::stateName(int layer) const {
    const LayerPlayer* player = findLayer(layer);
    return player != nullptr ? player->stateName() : std::string_view();
}

float Animator::normalisedTime(int layer) const {
    const LayerPlayer* player = findLayer(layer);
    return player != nullptr && player->current() != nullptr ? player->current()->normalisedTime() : 0;
}

Vec3 Animator::rootVelocity() const {
    Vec3 velocity(0);
    for (const LayerPlayer& layer : layers_) {
        if (layer.isActing()) velocity += layer.current()->rootVelocity() * layer.weight;
    }
    // The sum is in the character's own space until here. At size 2, a full-weight clip moving at
    // 1.5 m/s gives 3 m/s.
    return object().rotation() * velocity * size_;
}

float Animator::rootTurnRate() const {
    float rate = 0;
    for (const LayerPlayer& layer : layers_) {
        if (layer.isActing()) rate += layer.current()->rootTurnRate() * layer.weight;
    }
    return rate;
}

void Animator::advance(float seconds) {
    footwork_.update(parameters_, seconds);
    const float pace = fraction(footwork_.pace(), size_);
    bool isSilenced = false;
    for (LayerPlayer& layer : layers_) {
        layer.advance(seconds, parameters_, pace, isSilenced);
        // An exclusive layer silences those after it, not itself or those before it, so the order
        // of the layers matters.
        isSilenced = isSilenced || layer.isExclusive();
    }
    // Runs after the loop, so that behaviours see the states all layers have reached in this
    // frame.
    for (Attachment& attachment : attachments_) runBehaviour(attachment);
}

void Animator::poseBones() {
    BodyPose pose;
    // Starting from rest each time keeps one frame's pose from building up on the last.
    pose.rotations.fill(noRotation);
    pose.hips = restingHips_;
    for (const LayerPlayer& layer : layers_) layer.applyTo(pose);
    footwork_.turnHips(pose);

    bones_[indexOf(Bone::Hips)]->setLocalPosition(pose.hips);
    for (std::size_t i = 0; i < boneCount; ++i)
        bones_[i]->setLocalRotation(glm::normalize(pose.rotations[i]));

    InverseKinematics kinematics(*this);
    for (const auto& poser : posers_) {
        // An owner that is gone or not running keeps its place in the list but is passed over.
        if (poser.owner() != nullptr && poser.owner()->isRunning()) poser(kinematics);
    }
}

void Animator::attachBehaviours() {
    for (const auto& component : object().components()) {
        auto* behaviour = dynamic_cast<StateBehaviour*>(component.get());
        if (behaviour == nullptr) continue;
        const auto hasIt = [&](const LayerPlayer& layer) { return layer.hasState(behaviour->state); };
        // A misspelt state name would otherwise just never match, and the behaviour would stay
        // silent.
        if (std::ranges::none_of(layers_, hasIt)) {
            throw std::invalid_argument(
                fmt::format("no state \"{}\" for a behaviour to join", behaviour->state));
        }
        attachments_.push_back({behaviour});
    }
}

void Animator::runBehaviour(Attachment& attachment) {
    if (!attachment.behaviour) return;
    StateBehaviour& behaviour = *attachment.behaviour;
    // Being in the state on one layer is enough, whichever layer it is.
    const bool isIn = isRunning() && behaviour.isRunning() &&
                      std::ranges::find(layers_, behaviour.state, &LayerPlayer::stateName) != layers_.end();
    // Stored before the callbacks, so that a nested run of this attachment would not announce the
    // same change twice.
    const bool wasIn = std::exchange(attachment.isEntered, isIn);

    // The first frame in a state brings both enter and update; the frame that finds it left brings
    // only exit.
    if (isIn && !wasIn) behaviour.guarded([&] { behaviour.onStateEnter(*this); });
    if (isIn) behaviour.guarded([&] { behaviour.onStateUpdate(*this); });
    if (wasIn && !isIn) behaviour.guarded([&] { behaviour.onStateExit(*this); });
}

}  // namespace holdout
