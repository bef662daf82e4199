#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace holdout {

/// The joints of a humanoid, parents first. Each is an object of that name. At rest none is turned: the
/// figure stands along y, faces z and lets its arms hang.
enum class Bone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};

constexpr auto namesOf(Bone) {
    return std::to_array<std::string_view>({"Hips", "Spine", "Chest", "Neck", "Head", "LeftUpperArm",
                                            "LeftLowerArm", "LeftHand", "RightUpperArm", "RightLowerArm",
                                            "RightHand", "LeftUpperLeg", "LeftLowerLeg", "LeftFoot",
                                            "RightUpperLeg", "RightLowerLeg", "RightFoot"});
}

inline constexpr std::size_t boneCount = namesOf(Bone{}).size();

constexpr std::size_t indexOf(Bone bone) {
    return static_cast<std::size_t>(bone);
}

enum class Side { Left, Right };

/// The three bones of an arm or a leg.
struct Limb {
    Bone upper;
    Bone lower;
    Bone end;
};

constexpr Limb armOn(Side side) {
    return side == Side::Left ? Limb{Bone::LeftUpperArm, Bone::LeftLowerArm, Bone::LeftHand}
                              : Limb{Bone::RightUpperArm, Bone::RightLowerArm, Bone::RightHand};
}

constexpr Limb legOn(Side side) {
    return side == Side::Left ? Limb{Bone::LeftUpperLeg, Bone::LeftLowerLeg, Bone::LeftFoot}
                              : Limb{Bone::RightUpperLeg, Bone::RightLowerLeg, Bone::RightFoot};
}

}  // namespace holdout
