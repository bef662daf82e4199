#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace holdout {

/// What the game tells an animator; the states follow from these. All start at 0 but `Grounded`.
enum class AnimatorParameter {
    Speed,     ///< m/s over the ground.
    Heading,   ///< Degrees from where the character faces to where it moves, -180..180, right positive.
    IdleTurn,  ///< Degrees a second of turning on the spot.
    Grounded,
    Running,
    Crouched,
    Driving,
    Dead,
    ItemEquipped,
    FireMode,  ///< The item is raised and aimed.
    Hold,      ///< A `HoldPose`.
};

constexpr auto namesOf(AnimatorParameter) {
    return std::to_array<std::string_view>({"Speed", "Heading", "IdleTurn", "Grounded", "Running", "Crouched",
                                            "Driving", "Dead", "ItemEquipped", "FireMode", "Hold"});
}

/// The value of every parameter; a flag is 0 or 1.
class AnimatorParameters {
public:
    AnimatorParameters() { (*this)[AnimatorParameter::Grounded] = 1; }

    float& operator[](AnimatorParameter parameter) { return values_[static_cast<std::size_t>(parameter)]; }
    float operator[](AnimatorParameter parameter) const {
        return values_[static_cast<std::size_t>(parameter)];
    }

private:
    std::array<float, namesOf(AnimatorParameter{}).size()> values_{};
};

/// How an item is carried and aimed.
enum class HoldPose { Pistol, Rifle, Heavy, Throwable, Melee };

constexpr auto namesOf(HoldPose) {
    return std::to_array<std::string_view>({"Pistol", "Rifle", "Heavy", "Throwable", "Melee"});
}

/// The layers of the shipped characters. A higher one is laid over the lower ones.
namespace animation_layer {
inline constexpr int base = 0;    ///< The whole body: gait, jump, roll, seat, death.
inline constexpr int carry = 1;   ///< The arms, with an item at rest.
inline constexpr int aim = 2;     ///< The upper body, with the item raised.
inline constexpr int action = 3;  ///< The upper body: reload, throw, swing.
inline constexpr int flinch = 4;  ///< Added on top of the rest.
}  // namespace animation_layer

}  // namespace holdout
