/*
 * Loads what a character can do and decides whether a state's conditions hold. Layers are put in
 * order and their states checked during loading, so a set that loads has a clip in every state and
 * its gaits run from slow to fast.
 */
#include "platform/animation/states/animation_set.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/animation/clips/clip.h"
#include "platform/scene/description.h"

namespace holdout {
namespace {

// Equal speeds are refused too: clips at 1.5, 4 and 4 m/s throw. A single clip has nothing to be
// compared with.
void check(const AnimationState& state) {
    if (state.clips.empty()) throw DataError(fmt::format("the state \"{}\" has no clip", state.name));
    const auto isNoFaster = [](const auto& first, const auto& next) {
        return next->speed() <= first->speed();
    };
    if (std::ranges::adjacent_find(state.clips, isNoFaster) != state.clips.end()) {
        throw DataError(fmt::format("the clips of \"{}\" must go from slow to fast", state.name));
    }
}

}  // namespace

// Met when nothing is required. Exact comparison works because flags are 0 or 1 and a hold is a
// whole index.
bool Conditions::areMetBy(const AnimatorParameters& parameters) const {
    return std::ranges::all_of(required,
                               [&](const auto& each) { return parameters[each.first] == each.second; });
}

void Codec<Conditions>::load(Conditions& field, const Value& value, Resolver& /*resolver*/) {
    for (const auto& [key, wanted] : value.asTable().entries) {
        const auto parameter =
            static_cast<AnimatorParameter>(indexOfName(namesOf(AnimatorParameter{}), Value(key)));
        const bool isHold = parameter == AnimatorParameter::Hold;
        // `{ FireMode = true, Hold = "Rifle" }` becomes 1 for `FireMode` and 1 for `Hold`, "Rifle"
        // being the second name counted from 0.
        field.required.emplace_back(parameter,
                                    isHold ? indexOfName(namesOf(HoldPose{}), wanted) : wanted.asBool());
    }
}

void AnimationState::describe(Description<AnimationState>& description) {
    description.field("name", &AnimationState::name)
        .field("clips", &AnimationState::clips)
        .field("when", &AnimationState::when)
        .field("fade", &AnimationState::fade)
        .field("exclusive", &AnimationState::exclusive);
}

void AnimationLayer::describe(Description<AnimationLayer>& description) {
    description.field("index", &AnimationLayer::index)
        .field("mode", &AnimationLayer::mode)
        .field("bones", &AnimationLayer::bones)
        .field("rests", &AnimationLayer::rests)
        .field("actions", &AnimationLayer::actions);
}

void Codec<AnimationSet>::load(AnimationSet& field, const Value& value, Resolver& resolver) {
    Codec<std::vector<AnimationLayer>>::load(field.layers, value, resolver);
    // Scene data may list layers in any order; those with the same index stay as written.
    std::ranges::stable_sort(field.layers, {}, &AnimationLayer::index);
    for (const AnimationLayer& layer : field.layers) {
        std::ranges::for_each(layer.rests, check);
        std::ranges::for_each(layer.actions, check);
    }
}

}  // namespace holdout
