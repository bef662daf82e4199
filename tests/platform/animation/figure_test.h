#pragma once

#include <fmt/core.h>

#include "platform/animation/animator.h"
#include "support/game_test.h"

namespace holdout {

/// A scene with one figure on the shipped skeleton.
class FigureTest : public GameTest {
protected:
    static constexpr std::string_view playerAnimations = R"((require("character.animations.player")))";

    /// `animations` is Lua that may use `clip`; `entries` go on the figure's own object.
    void loadFigure(std::string_view animations, std::string_view entries = "") {
        load(fmt::format(R"(
            local clip = require("character.clips.clip")
            return {{ {{ name = "Figure", require("character.body")({{ animations = {} }}), {} }} }})",
                         animations, entries));
        frame();
    }

    Animator& animator() const { return component<Animator>("Figure"); }
    Object& bone(Bone bone) const { return animator().bone(bone); }
    /// Degrees in its parent, -180..180.
    float pitchOf(Bone joint) const { return deltaAngle(0, toEuler(bone(joint).localRotation()).x); }
};

inline testing::AssertionResult isNear(const Vec3& actual, const Vec3& expected, float tolerance = 0.002F) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it is ({}, {}, {})", actual.x, actual.y, actual.z);
}

}  // namespace holdout
