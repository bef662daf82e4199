#pragma once

#include <array>
#include <string_view>

namespace holdout {

/// What the player can ask of the character, whatever the device.
enum class Action {
    Move,  ///< x right, y forward; no longer than 1.
    Look,  ///< A stick: x right, y up; no longer than 1.
    Fire,
    Aim,
    Run,
    Jump,
    Interact,
    Reload,
    Roll,
    NextItem,
    PreviousItem,
    Special,  ///< A spare button for scenes to bind: C, or a press of the right stick.
};

constexpr auto namesOf(Action /*action*/) {
    return std::to_array<std::string_view>({"Move", "Look", "Fire", "Aim", "Run", "Jump", "Interact",
                                            "Reload", "Roll", "NextItem", "PreviousItem", "Special"});
}

inline constexpr std::size_t actionCount = namesOf(Action{}).size();

/// Where an action comes from. Each device holds its own value, so that letting go on one leaves the others.
enum class Device { Keyboard, Mouse, Gamepad, Touch, Script };

inline constexpr std::size_t deviceCount = 5;

}  // namespace holdout
