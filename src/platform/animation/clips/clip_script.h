#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/animation/bone.h"
#include "platform/core/maths.h"

namespace holdout {

template <class T>
class Description;

/// Where each joint sits in its parent, in metres; the limbs are those of the right side.
struct Proportions {
    Vec3 hips{0}, spine{0}, chest{0}, neck{0}, head{0};
    Vec3 upperArm{0}, lowerArm{0}, hand{0}, grip{0};
    Vec3 upperLeg{0}, lowerLeg{0}, foot{0};

    static void describe(Description<Proportions>& description);
};

/// Something that a key can set, as three numbers. Each bone's angles are a channel too, under its name.
/// A limb that is given a place is bent to reach it, whatever angles its bones have.
enum class Channel {
    Shift = boneCount,  ///< Of the hips, from their rest.
    LeftAnkle,          ///< A place in the character's axes; the angles of "LeftFoot" are then in them too.
    RightAnkle,
    LeftFist,  ///< The same for a fist and the angles of "LeftHand", which are those of the item in it.
    RightFist,
    Support,    ///< In place of `LeftFist`: measured, like its angles, from the item in the right hand.
    LeftElbow,  ///< The direction in which it points.
    RightElbow,
};

inline constexpr std::size_t channelCount = static_cast<std::size_t>(Channel::RightElbow) + 1;

/// A moment of a clip. A channel runs smoothly through the keys that set it and ignores the others.
struct ClipKey {
    float at = 0;           ///< Normalised time.
    bool straight = false;  ///< Its channels leave at constant speed, as a planted foot must.
    std::array<std::optional<Vec3>, channelCount> values;

    static void describe(Description<ClipKey>& description);
};

/// A clip as it is written in a scene file.
struct ClipScript {
    std::shared_ptr<const Proportions> skeleton;
    float seconds = 1;
    bool loops = false;
    Vec3 travel{0};  ///< Metres that one play would carry the character.
    float turn = 0;  ///< Degrees that it would turn it.
    std::vector<ClipKey> keys;

    static void describe(Description<ClipScript>& description);
};

}  // namespace holdout
