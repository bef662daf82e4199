/*
 * Lists the fields through which scene data fills in a clip's proportions, keys and settings.
 * Nearly all are tied straight to a member, but the channels of a key go by position: the order in
 * which their names are added decides which slot each one fills.
 */
#include "platform/animation/clips/clip_script.h"

#include "platform/scene/description.h"

namespace holdout {

void Proportions::describe(Description<Proportions>& description) {
    description.field("hips", &Proportions::hips)
        .field("spine", &Proportions::spine)
        .field("chest", &Proportions::chest)
        .field("neck", &Proportions::neck)
        .field("head", &Proportions::head)
        .field("upperArm", &Proportions::upperArm)
        .field("lowerArm", &Proportions::lowerArm)
        .field("hand", &Proportions::hand)
        .field("grip", &Proportions::grip)
        .field("upperLeg", &Proportions::upperLeg)
        .field("lowerLeg", &Proportions::lowerLeg)
        .field("foot", &Proportions::foot);
}

void ClipKey::describe(Description<ClipKey>& description) {
    description.field("at", &ClipKey::at).field("straight", &ClipKey::straight);

    std::size_t next = 0;
    const auto addChannel = [&](std::string_view name) {
        // The lambda keeps its own copy of the slot number, since `next` moves on with each name.
        description.field(
            name, [channel = next++](ClipKey & key) -> auto& { return key.values[channel]; });
    };
    for (const std::string_view bone : namesOf(Bone{})) addChannel(bone);
    // These must follow the order of `Channel`, which starts at `boneCount`, right after the
    // bones. Swapping two names here alone would send each one's numbers to the other's channel.
    for (const std::string_view place : {"Shift", "LeftAnkle", "RightAnkle", "LeftFist", "RightFist",
                                         "Support", "LeftElbow", "RightElbow"}) {
        addChannel(place);
    }
}

void ClipScript::describe(Description<ClipScript>& description) {
    description.field("skeleton", &ClipScript::skeleton)
        .field("seconds", &ClipScript::seconds)
        .field("loops", &ClipScript::loops)
        .field("travel", &ClipScript::travel)
        .field("turn", &ClipScript::turn)
        .field("keys", &ClipScript::keys);
}

}  // namespace holdout
