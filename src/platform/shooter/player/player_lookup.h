#pragma once

#include <string_view>

#include "platform/scene/scene.h"

namespace holdout {

class Character;

inline constexpr std::string_view playerTag = "Player";

/// Finds the player: `system<PlayerLookup>().player()`. It is cheap enough to ask every frame, and follows a
/// change of rig.
class PlayerLookup : public System {
public:
    explicit PlayerLookup(Scene& scene);

    /// The character on the shown object tagged "Player". While there is none it is the last one found, or
    /// null.
    Character* player();

    /// Every character with that tag announces itself when it is created.
    void enrol(Character& candidate);

private:
    std::vector<Ref<Character>> candidates_;
    Ref<Character> player_;
};

}  // namespace holdout
