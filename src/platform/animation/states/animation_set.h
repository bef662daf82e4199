#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/bone.h"
#include "platform/animation/parameters.h"
#include "platform/scene/codec.h"

namespace holdout {

class Clip;

/// The values that some parameters must have, written as `{ FireMode = true, Hold = "Rifle" }`.
struct Conditions {
    std::vector<std::pair<AnimatorParameter, float>> required;

    bool areMetBy(const AnimatorParameters& parameters) const;
};

template <>
struct Codec<Conditions> {
    static void load(Conditions& field, const Value& value, Resolver& resolver);
    static Reading read(const Conditions& /*field*/) { return {}; }
};

/// Something a layer can be doing: one clip, or a gait that mixes several by speed.
struct AnimationState {
    std::string name;
    std::vector<Shared<Clip>> clips;  ///< Slowest first.
    Conditions when;
    float fade = 0.15F;      ///< Seconds that it takes to come in, and to go when nothing follows it.
    bool exclusive = false;  ///< While it lasts the layers above are silent.

    static void describe(Description<AnimationState>& description);
};

/// States that take turns at posing some of the bones.
struct AnimationLayer {
    /// How a layer's pose meets that of the layers below.
    enum class Mode {
        Replace,
        Steady,  ///< Replaces, and keeps the spine as the clip has it however the hips below sway.
        Add,
    };

    int index = 0;
    Mode mode = Mode::Replace;
    std::vector<Bone> bones;  ///< None means the whole body.
    std::vector<AnimationState> rests;
    std::vector<AnimationState> actions;  ///< Played on request. Several may share a name.

    static void describe(Description<AnimationLayer>& description);
};

constexpr auto namesOf(AnimationLayer::Mode) {
    return std::to_array<std::string_view>({"Replace", "Steady", "Add"});
}

/// All that one kind of character can do, as layers from the bottom up.
struct AnimationSet {
    std::vector<AnimationLayer> layers;
};

template <>
struct Codec<AnimationSet> {
    static void load(AnimationSet& field, const Value& value, Resolver& resolver);
    static Reading read(const AnimationSet& /*field*/) { return {}; }
};

}  // namespace holdout
